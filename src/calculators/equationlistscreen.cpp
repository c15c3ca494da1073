#include "equationlistscreen.h"

#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

const NavigationEntry leftColumn[] = {
    {"Command3", "Linear Momentum ", "Linear"},
    {"Command7", "Charles' Law", "charles"},
    {"Command5", "Density of a Material ", "density"},
    {"Command6", "Adibiatic change", "Adibiatic"},
};

const NavigationEntry rightColumn[] = {
    {"Command8", "Number of Moles", "moles"},
    {"Command10", "Temperature in Kelvin from Degrees Celsius Conversion ", "temp"},
    {"Command4", "Electric Current ", "Electric"},
};

} // namespace

EquationListScreen::EquationListScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("Chem2"), catalogue) {
    setWindowTitle(QStringLiteral("List of Chemical Equations"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 16);
    auto* frame = new QGroupBox(QStringLiteral("List of Chemical Equations"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto add = [&](const NavigationEntry& entry, int row, int column, int span) {
        QPushButton* button = addNavigationButton(frame, QString::fromLatin1(entry.control),
                                                  QString::fromLatin1(entry.caption),
                                                  QString::fromLatin1(entry.opens));
        grid->addWidget(button, row, column, 1, span);
    };
    add({"Command2", "Speed of Light to Wavelength and Frequency Relationship ", "speed"}, 0, 0, 2);
    int row = 1;
    for (const NavigationEntry& entry : leftColumn)
        add(entry, row++, 0, 1);
    row = 1;
    for (const NavigationEntry& entry : rightColumn)
        add(entry, row++, 1, 1);
    layout->addWidget(frame);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("Back To Chemistry Main"),
                                          QStringLiteral("frmChemistry")));
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
