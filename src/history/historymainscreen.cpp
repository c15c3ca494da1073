#include "historymainscreen.h"

#include "civilwarscreen.h"
#include "pagekit.h"
#include "shell/commoncommands.h"
#include "shell/screencatalogue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {

HistoryMainScreen::HistoryMainScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("frmHistoryMain"), catalogue) {
    setWindowTitle(QStringLiteral("Norq Zudaved Arudud"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(12);

    layout->addWidget(makeTitleLabel(central, QStringLiteral("Label2"),
                                     QStringLiteral("Norq Zudaved Arudud 1.3"), 1.6));

    auto* introduction = new QGroupBox(QStringLiteral("Introduction"), central);
    introduction->setObjectName(QStringLiteral("Frame2"));
    auto* introductionLayout = new QVBoxLayout(introduction);
    introductionLayout->addWidget(makeWrappingLabel(
        QStringLiteral("Label1"),
        QStringLiteral("Welcome to Norq Zudaved Arudud 1.3. This version has information on the "
                       "Tudor family of England,  the American Civil War and  US Constitutional "
                       "Ammendments."),
        introduction));
    layout->addWidget(introduction);

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Frame1"));
    auto* buttons = new QGridLayout(navigation);
    buttons->setHorizontalSpacing(10);
    buttons->setVerticalSpacing(8);
    buttons->addWidget(addNavigationButton(navigation, QStringLiteral("Command2"),
                                           QStringLiteral("U.S.A Constitutional Ammendments"),
                                           QStringLiteral("Ammendment")),
                       0, 0);
    auto* civilWar = new QPushButton(QStringLiteral("The American Civil War"), navigation);
    civilWar->setObjectName(QStringLiteral("Command3"));
    connect(civilWar, &QPushButton::clicked, this, &HistoryMainScreen::openCivilWar);
    buttons->addWidget(civilWar, 0, 1);
    buttons->addWidget(makeHideThenShowButton(*this, navigation, QStringLiteral("Command4"),
                                              QStringLiteral("The Tudor Family of England"),
                                              QStringLiteral("TudorMain")),
                       0, 2);
    buttons->addWidget(addNavigationButton(navigation, QStringLiteral("Command5"),
                                           QStringLiteral("Quick Facts on Canada"),
                                           QStringLiteral("Canada")),
                       1, 0);
    // Buttons of one size, wide enough for the longest caption.
    const QList<QPushButton*> topics = navigation->findChildren<QPushButton*>();
    int widest = 0;
    for (const QPushButton* topic : topics)
        widest = std::max(widest, topic->sizeHint().width());
    for (QPushButton* topic : topics)
        topic->setMinimumSize(widest + 12, 34);
    layout->addWidget(navigation);

    auto* back = addNavigationButton(central, QStringLiteral("Command1"),
                                     QStringLiteral("Back to Ridovido Main"),
                                     QStringLiteral("frmHomeworkMain"));
    layout->addWidget(back, 0, Qt::AlignRight);
    setCentralWidget(central);

    buildMenus();
}

void HistoryMainScreen::buildMenus() {
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("&Updates"),
               [this] { openWebPage(*this, WebPage::HistoryProductPage); });
    addCommand(QStringLiteral("mnuSupport"), QStringLiteral("&Technical Support"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    QMenu* help = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addCommand(help, QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showAboutMessage(*this); });
}

// The page is shown before its text is read, so it is already on screen while it fills.
void HistoryMainScreen::openCivilWar() {
    const QString page = QStringLiteral("AmericanCivilWar");
    openScreen(page);
    if (auto* civilWar = qobject_cast<CivilWarScreen*>(catalogue().loadedScreen(page)))
        civilWar->loadDocument();
}

} // namespace norq
