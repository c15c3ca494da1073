#include "chemistrymainscreen.h"

#include "shell/commoncommands.h"
#include "shell/screenparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// Top to bottom.
const NavigationEntry topics[] = {
    {"Command1", "Periodic Table of Elements", "Periodic"},
    {"Command3", "Naming Binary Covalent Compounds", "Covalent"},
    {"Command2", "Naming Ionic Compounds", "Ionic"},
    {"Command4", "Weights of Elements in Compounds", "Weightcompound"},
    {"Command5", "Molar Mass Calculator", "MolarMass"},
    {"Command7", "List of Chemical Equations", "Chem2"},
};

} // namespace

ChemistryMainScreen::ChemistryMainScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("frmChemistry"), catalogue) {
    setWindowTitle(QStringLiteral("Norq Chemistry Helper - Main"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    layout->addWidget(makeTitleLabel(central, QStringLiteral("Label1"),
                                     QStringLiteral("Norq Chemistry Helper 1.1")));

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Frame1"));
    auto* buttons = new QVBoxLayout(navigation);
    for (const NavigationEntry& topic : topics) {
        QPushButton* button = addNavigationButton(navigation, QString::fromLatin1(topic.control),
                                                  QString::fromLatin1(topic.caption),
                                                  QString::fromLatin1(topic.opens));
        button->setMinimumWidth(260);
        buttons->addWidget(button);
    }
    layout->addWidget(navigation);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command6"),
                                          QStringLiteral("Back To Main"),
                                          QStringLiteral("frmHomeworkMain")));
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::VariantA); });
    addCommand(QStringLiteral("mnuSupport"), QStringLiteral("Technical Support"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("Updates"),
               [this] { openWebPage(*this, WebPage::ChemistryProductPage); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showChemistryAbout(*this); });
}

} // namespace norq
