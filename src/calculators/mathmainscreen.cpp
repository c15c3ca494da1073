/*
 * Builds the Math screen from top to bottom: a title label, then a framed two-column grid of
 * navigation buttons for the entries listed under this form. Below these come a button to the
 * Numerals screen, a Label3 created with no text, and a button back to frmHomeworkMain. An Exit
 * command unloads the screen.
 */
#include "mathmainscreen.h"

#include "calculators/calculatordefinition.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
MathMainScreen::MathMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Math Helper"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    layout->addWidget(
        makeTitleLabel(central, QStringLiteral("Label1"), QStringLiteral("Norq Math Helper 1.0")));

    auto* frame = new QGroupBox(QStringLiteral("List of Math Equations"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Two columns of three, read row by row.
    QGridLayout* grid = addNavigationGrid(frame, listEntries(form.toString()), 2);
    grid->setSpacing(8);
    // This runs after the grid is filled, so it widens every button inside the frame. Command3 and
    // Command1 sit outside the frame and keep their own width.
    for (auto* button : frame->findChildren<QPushButton*>())
        button->setMinimumWidth(190);
    layout->addWidget(frame);

    // The target is NumeralsScreen::form.
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command3"),
                                          QStringLiteral("List of Roman Numerals"),
                                          QStringLiteral("Numerals")));
    auto* notice = new QLabel(central);
    notice->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(notice);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back To Main"),
                                          QStringLiteral("frmHomeworkMain")));
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
