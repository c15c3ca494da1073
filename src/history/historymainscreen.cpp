/*
 * Builds the history helper's entry screen: a title, an introduction, a Navigation frame of four
 * topic buttons and a button back to frmHomeworkMain. The topics table goes to addNavigationGrid,
 * three to a row; the constructor then finds the buttons made in the frame and gives them all the
 * width of the widest. buildMenus runs last, after the central widget is set, and adds File,
 * Updates, Technical Support and Help.
 */
#include "historymainscreen.h"

#include "shell/commoncommands.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {

HistoryMainScreen::HistoryMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Zudaved Arudud"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(12);

    layout->addWidget(makeTitleLabel(central, QStringLiteral("Label2"),
                                     QStringLiteral("Norq Zudaved Arudud 1.3"), 1.6));

    layout->addWidget(makeFramedText(
        QStringLiteral("Frame2"), QStringLiteral("Introduction"), QStringLiteral("Label1"),
        QStringLiteral("Welcome to Norq Zudaved Arudud 1.3. This version has information on the "
                       "Tudor family of England,  the American Civil War and  US Constitutional "
                       "Ammendments."),
        central));

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Frame1"));
    // Three topics in a row, Canada below the first. The Tudor button hides this screen
    // before it shows the Tudor screen; the others show their topic first.
    const NavigationEntry topics[] = {
        {.control = QStringLiteral("Command2"),
         .caption = QStringLiteral("U.S.A Constitutional Ammendments"),
         .opens = QStringLiteral("Ammendment")},
        {.control = QStringLiteral("Command3"),
         .caption = QStringLiteral("The American Civil War"),
         .opens = QStringLiteral("AmericanCivilWar")},
        {.control = QStringLiteral("Command4"),
         .caption = QStringLiteral("The Tudor Family of England"),
         .opens = QStringLiteral("TudorMain"),
         .order = NavigationOrder::HideFirst},
        {.control = QStringLiteral("Command5"),
         .caption = QStringLiteral("Quick Facts on Canada"),
         .opens = QStringLiteral("Canada")},
    };
    // The grid addNavigationGrid returns is spaced here, after its buttons are made.
    QGridLayout* buttons = addNavigationGrid(navigation, topics, 3);
    buttons->setHorizontalSpacing(10);
    buttons->setVerticalSpacing(8);
    // Buttons of one size, wide enough for the longest caption.
    const QList<QPushButton*> topicButtons = navigation->findChildren<QPushButton*>();
    // With size hints of 180, 150, 170 and 160 pixels, widest ends at 180 and every topic button
    // gets a minimum width of 192.
    int widest = 0;
    for (const QPushButton* topic : topicButtons)
        widest = std::max(widest, topic->sizeHint().width());
    for (QPushButton* topic : topicButtons)
        topic->setMinimumSize(widest + 12, 34);
    layout->addWidget(navigation);

    auto* back = addNavigationButton(central, QStringLiteral("Command1"),
                                     QStringLiteral("&Back to Ridovido Main"),
                                     QStringLiteral("frmHomeworkMain"));
    // AlignRight keeps the back button at its own width on the right instead of stretching across.
    layout->addWidget(back, 0, Qt::AlignRight);
    setCentralWidget(central);

    buildMenus();
}

void HistoryMainScreen::buildMenus() {
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    // Updates and Technical Support are direct commands, each opening a different WebPage entry.
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("&Updates"),
               [this] { openWebPage(*this, WebPage::HistoryProductPage); });
    addCommand(QStringLiteral("mnuSupport"), QStringLiteral("&Technical Support"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    QMenu* help = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    // The about message is shown with an empty first argument, as on the civil-war page.
    addCommand(help, QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showAboutMessage(*this, QString(), QStringLiteral("About")); });
}

} // namespace norq
