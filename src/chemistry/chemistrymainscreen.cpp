#include "chemistry/chemistrymainscreen.h"

#include "chemistry/chemistryaboutwindow.h"
#include "shell/commoncommands.h"
#include "shell/screenparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// Top to bottom; the formula's molar mass came after the first six and stands below them.
const NavigationEntry topics[] = {
    {.control = QStringLiteral("Command1"),
     .caption = QStringLiteral("Periodic Table of Elements"),
     .opens = QStringLiteral("Periodic")},
    {.control = QStringLiteral("Command3"),
     .caption = QStringLiteral("Naming Binary Covalent Compounds"),
     .opens = QStringLiteral("Covalent")},
    {.control = QStringLiteral("Command2"),
     .caption = QStringLiteral("Naming Ionic Compounds"),
     .opens = QStringLiteral("Ionic")},
    {.control = QStringLiteral("Command4"),
     .caption = QStringLiteral("Weights of Elements in Compounds"),
     .opens = QStringLiteral("Weightcompound")},
    {.control = QStringLiteral("Command5"),
     .caption = QStringLiteral("Molar Mass Calculator"),
     .opens = QStringLiteral("MolarMass")},
    {.control = QStringLiteral("Command7"),
     .caption = QStringLiteral("List of Chemical Equations"),
     .opens = QStringLiteral("Chem2")},
    {.control = QStringLiteral("Command8"),
     .caption = QStringLiteral("Molar Mass of a Formula"),
     .opens = QStringLiteral("FormulaMass")},
};

} // namespace

ChemistryMainScreen::ChemistryMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Chemistry Helper - Main"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    layout->addWidget(makeTitleLabel(central, QStringLiteral("Label1"),
                                     QStringLiteral("Norq Chemistry Helper 1.1")));

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Frame1"));
    addNavigationGrid(navigation, topics, 1);
    for (auto* button : navigation->findChildren<QPushButton*>())
        button->setMinimumWidth(260);
    layout->addWidget(navigation);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command6"),
                                          QStringLiteral("&Back To Main"),
                                          QStringLiteral("frmHomeworkMain")));
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::AreYouSureYouWishTooExit); });
    addCommand(QStringLiteral("mnuSupport"), QStringLiteral("Technical Support"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("Updates"),
               [this] { openWebPage(*this, WebPage::ChemistryProductPage); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showChemistryAbout(*this); });
}

} // namespace norq
