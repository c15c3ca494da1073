// The About entries that answer with a message box: each screen says its own text under
// its own title, or the application title where it has none.

#include "app/everyscreen.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QTest>

using norq::MessageButtons;
using norq::MessageIcon;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::ShellFixture;

class AboutMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void aboutMessagesHaveTheirExactTextsAndTitles_data();
    void aboutMessagesHaveTheirExactTextsAndTitles();
};

void AboutMessagesTest::aboutMessagesHaveTheirExactTextsAndTitles_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString application = QStringLiteral("Norq Home Work Helper");
    QTest::newRow("hub") << "frmHomeworkMain"
                         << "mnuAbout"
                         << "" << application;
    QTest::newRow("physics") << "frmPhysicsMain"
                             << "mnuAbout"
                             << "" << application;
    QTest::newRow("reference") << "refmain"
                               << "mnuAbout"
                               << " Visit us online at https://www.pellanor.example/"
                               << application;
    QTest::newRow("history") << "frmHistoryMain"
                             << "mnuAbout"
                             << ""
                             << "About";
    QTest::newRow("tudor") << "TudorMain"
                           << "mnuAbout"
                           << ""
                           << "About";
    QTest::newRow("civil war") << "AmericanCivilWar"
                               << "mnuHelp"
                               << ""
                               << "About";
    QTest::newRow("amendments") << "Ammendment"
                                << "mnuabout"
                                << " "
                                << "About";
}

void AboutMessagesTest::aboutMessagesHaveTheirExactTextsAndTitles() {
    QFETCH(QString, form);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, title);
    ShellFixture shell;
    norq::registerEveryScreen(shell.catalogue());
    QVERIFY(shell.catalogue().show(form));
    Screen* screen = shell.catalogue().loadedScreen(form);
    // A reading page reads its document when it opens; only the About box counts here.
    shell.services().clearRecords();

    QVERIFY(chooseMenu(screen, entry));
    const auto& boxes = shell.services().messageBoxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].buttons, MessageButtons::Ok);
    QCOMPARE(boxes[0].icon, MessageIcon::None);
}

QTEST_MAIN(AboutMessagesTest)
#include "tst_aboutmessages.moc"
