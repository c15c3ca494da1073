/*
 * Builds the Chem2 screen: a framed grid of navigation buttons for the entries listed under this
 * form, laid out in two columns, then a button back to frmChemistry and an Exit command that
 * unloads the screen.
 */
#include "equationlistscreen.h"

#include "calculators/calculatordefinition.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
EquationListScreen::EquationListScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("List of Chemical Equations"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 16);
    auto* frame = new QGroupBox(QStringLiteral("List of Chemical Equations"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The first button spans both columns; the others fill them row by row.
    QGridLayout* grid = addNavigationGrid(frame, listEntries(form.toString()), 2);
    grid->setSpacing(8);
    // Equal stretch on both columns gives them the same share of any extra width, so the buttons
    // in each row line up.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(frame);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back To Chemistry Main"),
                                          QStringLiteral("frmChemistry")));
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
