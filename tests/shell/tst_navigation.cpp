/*
 * Drives the screen catalogue through a ShellFixture the way a student moves between screens.
 * Navigating hides one screen and shows another while a loaded screen keeps what was typed in it;
 * Exit and the close box unload a screen, so showing it again starts empty. A new screen takes the
 * place of the one it replaces and stays wholly on the desktop. The quit questions go through the
 * fixture's message-box service, whose queued answers and recorded boxes the tests use. The
 * fixture also counts program endings, and these tests expect one once no visible screen is left.
 */
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>

using norq::MessageAnswer;
using norq::MessageButtons;
using norq::MessageIcon;
using norq::QuitQuestion;
using norq::Screen;
using norq::ScreenCatalogue;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

// A screen whose Exit asks one of the two quit questions first.
class AskingScreen final : public Screen {
public:
    // Registered under whatever name a test passes. Its Text1 box lets a test check that answering
    // No keeps the typed text. The Exit command captures this and the question, so it runs only
    // while the screen lives.
    AskingScreen(const QString& formName, QuitQuestion question, ScreenCatalogue& catalogue)
        : Screen(formName, catalogue) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1"));
        setCentralWidget(box);
        addCommand(QStringLiteral("mnuExit"), QStringLiteral("Exit"),
                   [this, question] { unloadAfterAsking(question); });
    }
};

// Looks the screen up again on each call, so after an unload and a fresh show it finds the new
// screen's box. The form must be loaded and must have a Text1 line edit.
QLineEdit* textBox(ScreenCatalogue& catalogue, const QString& form) {
    return control<QLineEdit>(catalogue.loadedScreen(form), QStringLiteral("Text1"));
}

// Gives false for a form that is not loaded as well as for one that is hidden, so callers need not
// call isLoaded first.
bool isVisible(ScreenCatalogue& catalogue, const QString& form) {
    const Screen* screen = catalogue.loadedScreen(form);
    return screen && screen->isVisible();
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void aTypedValueSurvivesHidingAndShowingAgain();
    void aScreenOpensWhereTheOneItReplacesWas_data();
    void aScreenOpensWhereTheOneItReplacesWas();
    void exitUnloadsAndTheNextVisitStartsAfresh();
    void theCloseBoxUnloadsWithoutAsking();
    void quitQuestionsAskExactlyAndNoChangesNothing_data();
    void quitQuestionsAskExactlyAndNoChangesNothing();
    void aTileOpensOnlyARegisteredHelper();
    void helpersGoBackToTheHub();
    void liveHelpTwiceShowsOneWindowBesideTheHub();
    void exitOnTheHubBeforeAnyHelperEndsTheProgram();
    void closingTheLastVisibleScreenUnloadsHiddenOnesAndEnds();
    void closingAWindowBesideAVisibleOneKeepsTheProgramRunning();
};

// Types into A, navigates to B and back, then checks that the same A object returns visible with
// its text. Navigation hides a screen; it does not unload it.
void NavigationTest::aTypedValueSurvivesHidingAndShowingAgain() {
    ShellFixture shell;
    shell.registerPlainScreen(QStringLiteral("A"));
    shell.registerPlainScreen(QStringLiteral("B"));
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("A"));
    Screen* first = catalogue.loadedScreen(QStringLiteral("A"));
    QTest::keyClicks(textBox(catalogue, QStringLiteral("A")), QStringLiteral("2.5"));

    QVERIFY(catalogue.navigate(*first, QStringLiteral("B")));
    QVERIFY(!first->isVisible());
    QVERIFY(isVisible(catalogue, QStringLiteral("B")));
    QVERIFY(catalogue.navigate(*catalogue.loadedScreen(QStringLiteral("B")), QStringLiteral("A")));

    QCOMPARE(catalogue.loadedScreen(QStringLiteral("A")), first);
    QVERIFY(first->isVisible());
    QCOMPARE(textBox(catalogue, QStringLiteral("A"))->text(), QStringLiteral("2.5"));
    // The fixture's surprises list must stay empty; if it is not, its entries become the failure
    // message.
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// Both orders of hiding the old screen and showing the new one must place windows the same way.
void NavigationTest::aScreenOpensWhereTheOneItReplacesWas_data() {
    QTest::addColumn<int>("order");
    QTest::newRow("shown first") << int(norq::NavigationOrder::ShowFirst);
    QTest::newRow("hidden first") << int(norq::NavigationOrder::HideFirst);
}

// Checks that the first show centres A in the available area and that each navigation puts the new
// screen where the old one stood. A position near the bottom-right corner must be pulled back so
// the whole frame fits.
void NavigationTest::aScreenOpensWhereTheOneItReplacesWas() {
    QFETCH(int, order);
    const auto navigationOrder = norq::NavigationOrder(order);
    ShellFixture shell;
    shell.registerPlainScreen(QStringLiteral("A"));
    shell.registerPlainScreen(QStringLiteral("B"));
    auto& catalogue = shell.catalogue();
    // Shown on its own, the first screen opens in the middle of the desktop.
    catalogue.show(QStringLiteral("A"));
    Screen* a = catalogue.loadedScreen(QStringLiteral("A"));
    const QRect room = a->screen()->availableGeometry();
    QCOMPARE(a->frameGeometry().center(), room.center());

    // The offsets 40, 30 and later 90, 10 differ, so each comparison shows which window's position
    // was used.
    a->move(room.topLeft() + QPoint(40, 30));
    QVERIFY(catalogue.navigate(*a, QStringLiteral("B"), navigationOrder));
    Screen* b = catalogue.loadedScreen(QStringLiteral("B"));
    QCOMPARE(b->pos(), room.topLeft() + QPoint(40, 30));

    // Back again: A comes where the student moved B, not where A was.
    b->move(room.topLeft() + QPoint(90, 10));
    QVERIFY(catalogue.navigate(*b, QStringLiteral("A"), navigationOrder));
    QCOMPARE(a->pos(), room.topLeft() + QPoint(90, 10));

    // A corner near the desktop's far edge: the whole window stays on it.
    a->move(room.bottomRight() - QPoint(5, 5));
    QVERIFY(catalogue.navigate(*a, QStringLiteral("B"), navigationOrder));
    QVERIFY2(room.contains(b->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(b->x())
                                                               .arg(b->y())
                                                               .arg(b->frameGeometry().width())
                                                               .arg(b->frameGeometry().height())));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// Exit from the menu on a plain screen unloads it without a message box; showing the form again
// builds a new screen whose box is empty.
void NavigationTest::exitUnloadsAndTheNextVisitStartsAfresh() {
    ShellFixture shell;
    shell.registerPlainScreen(QStringLiteral("A"));
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    catalogue.show(QStringLiteral("A"));
    QTest::keyClicks(textBox(catalogue, QStringLiteral("A")), QStringLiteral("typed"));

    QVERIFY(chooseMenu(catalogue.loadedScreen(QStringLiteral("A")), QStringLiteral("mnuExit")));
    QVERIFY(!catalogue.isLoaded(QStringLiteral("A")));
    QVERIFY(shell.services().messageBoxes().empty());

    catalogue.show(QStringLiteral("A"));
    QCOMPARE(textBox(catalogue, QStringLiteral("A"))->text(), QString());
}

// close() returns true when the close is accepted. The close box unloads even a screen whose Exit
// asks first, and no message box is recorded.
void NavigationTest::theCloseBoxUnloadsWithoutAsking() {
    ShellFixture shell;
    auto& catalogue = shell.catalogue();
    catalogue.registerScreen(QStringLiteral("Asking"), [](ScreenCatalogue& c) {
        return new AskingScreen(QStringLiteral("Asking"), QuitQuestion::AreYouSureYouWishTooExit,
                                c);
    });
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    catalogue.show(QStringLiteral("Asking"));

    QVERIFY(catalogue.loadedScreen(QStringLiteral("Asking"))->close());
    QVERIFY(!catalogue.isLoaded(QStringLiteral("Asking")));
    QVERIFY(shell.services().messageBoxes().empty());
}

// The prompts and titles are compared exactly, character for character, as each row spells them.
void NavigationTest::quitQuestionsAskExactlyAndNoChangesNothing_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("wish too exit")
        << int(QuitQuestion::AreYouSureYouWishTooExit) << "Are You Sure You Wish Too Exit ?"
        << "Quit";
    QTest::newRow("want to quit") << int(QuitQuestion::AreYouSureThatYouWantToQuit)
                                  << "Are you sure that you want to quit?"
                                  << "Quit?";
}

// A No answer leaves the screen loaded, visible and holding its text; a Yes answer then unloads
// it. Each Exit asks once, so exactly two boxes are recorded, each with the row's prompt and
// title, Yes and No buttons and no icon.
void NavigationTest::quitQuestionsAskExactlyAndNoChangesNothing() {
    QFETCH(int, question);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    ShellFixture shell;
    auto& catalogue = shell.catalogue();
    catalogue.registerScreen(QStringLiteral("Asking"), [question](ScreenCatalogue& c) {
        return new AskingScreen(QStringLiteral("Asking"), QuitQuestion(question), c);
    });
    catalogue.show(QStringLiteral("Asking"));
    Screen* asking = catalogue.loadedScreen(QStringLiteral("Asking"));
    QTest::keyClicks(textBox(catalogue, QStringLiteral("Asking")), QStringLiteral("kept"));

    // The answer is queued before the menu is chosen, because the assertions that follow expect
    // the question already answered.
    shell.services().answerNextQuestion(MessageAnswer::No);
    QVERIFY(chooseMenu(asking, QStringLiteral("mnuExit")));
    QCOMPARE(catalogue.loadedScreen(QStringLiteral("Asking")), asking);
    QVERIFY(asking->isVisible());
    QCOMPARE(textBox(catalogue, QStringLiteral("Asking"))->text(), QStringLiteral("kept"));

    shell.services().answerNextQuestion(MessageAnswer::Yes);
    QVERIFY(chooseMenu(asking, QStringLiteral("mnuExit")));
    QVERIFY(!catalogue.isLoaded(QStringLiteral("Asking")));

    const auto& boxes = shell.services().messageBoxes();
    QCOMPARE(boxes.size(), std::size_t(2));
    for (const auto& box : boxes) {
        QCOMPARE(box.text, prompt);
        QCOMPARE(box.title, title);
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        QCOMPARE(box.icon, MessageIcon::None);
    }
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// Until Math is registered, a click on the Image6 tile leaves the hub visible and the only loaded
// form. After registering, the same click shows Math in place of the hub.
void NavigationTest::aTileOpensOnlyARegisteredHelper() {
    ShellFixture shell;
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    Screen* hub = catalogue.loadedScreen(QStringLiteral("frmHomeworkMain"));

    // Math is not part of the program in this test: the tile does nothing.
    QTest::mouseClick(control<QWidget>(hub, QStringLiteral("Image6")), Qt::LeftButton);
    QVERIFY(hub->isVisible());
    QCOMPARE(catalogue.loadedForms(), QStringList{QStringLiteral("frmHomeworkMain")});

    shell.registerPlainScreen(QStringLiteral("Math"));
    QTest::mouseClick(control<QWidget>(hub, QStringLiteral("Image6")), Qt::LeftButton);
    QVERIFY(isVisible(catalogue, QStringLiteral("Math")));
    QVERIFY(!hub->isVisible());
}

void NavigationTest::helpersGoBackToTheHub() {
    // Each tile opens its own helper, from the keyboard as well as with the mouse.
    const std::pair<const char*, const char*> tiles[] = {
        {"Image1", "frmPhysicsMain"}, {"Image2", "Astronomy"}, {"Image3", "frmHistoryMain"},
        {"Image4", "frmChemistry"},   {"Image5", "refmain"},   {"Image6", "Math"},
    };
    ShellFixture shell;
    auto& catalogue = shell.catalogue();
    for (const auto& [tile, helper] : tiles)
        shell.registerPlainScreen(QString::fromLatin1(helper));
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    Screen* hub = catalogue.loadedScreen(QStringLiteral("frmHomeworkMain"));

    for (const auto& [tile, helper] : tiles) {
        const QString form = QString::fromLatin1(helper);
        auto* button = control<QWidget>(hub, QString::fromLatin1(tile));
        // Space presses each tile from the keyboard. After each helper opens, the test navigates
        // back, and the hub must show again with the helper hidden before the next tile is tried.
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY2(isVisible(catalogue, form), tile);
        QVERIFY(!hub->isVisible());
        QVERIFY(
            catalogue.navigate(*catalogue.loadedScreen(form), QStringLiteral("frmHomeworkMain")));
        QVERIFY(hub->isVisible());
        QVERIFY(!isVisible(catalogue, form));
    }
}

// The first Help shows Chat beside the hub. A second Help returns the same Chat object with its
// typed text, and the hub stays visible throughout.
void NavigationTest::liveHelpTwiceShowsOneWindowBesideTheHub() {
    ShellFixture shell;
    shell.registerPlainScreen(QStringLiteral("Chat"));
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    Screen* hub = catalogue.loadedScreen(QStringLiteral("frmHomeworkMain"));

    QVERIFY(chooseMenu(hub, QStringLiteral("mnuHelp")));
    Screen* chat = catalogue.loadedScreen(QStringLiteral("Chat"));
    QVERIFY(chat && chat->isVisible());
    QTest::keyClicks(textBox(catalogue, QStringLiteral("Chat")), QStringLiteral("hello"));
    QVERIFY(chooseMenu(hub, QStringLiteral("mnuHelp")));

    QCOMPARE(catalogue.loadedScreen(QStringLiteral("Chat")), chat);
    QCOMPARE(textBox(catalogue, QStringLiteral("Chat"))->text(), QStringLiteral("hello"));
    QVERIFY(hub->isVisible());
}

// Exit on the hub while no helper is loaded unloads every form and ends the program exactly once.
void NavigationTest::exitOnTheHubBeforeAnyHelperEndsTheProgram() {
    ShellFixture shell;
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    QVERIFY(chooseMenu(catalogue.loadedScreen(QStringLiteral("frmHomeworkMain")),
                       QStringLiteral("mnuExit")));
    QVERIFY(catalogue.loadedForms().isEmpty());
    QCOMPARE(shell.programEndings(), 1);
}

// After navigating, the hub is hidden but still loaded. Exit on Math, the only visible screen,
// must unload the hub as well and end the program exactly once.
void NavigationTest::closingTheLastVisibleScreenUnloadsHiddenOnesAndEnds() {
    ShellFixture shell;
    shell.registerPlainScreen(QStringLiteral("Math"));
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    QVERIFY(catalogue.navigate(*catalogue.loadedScreen(QStringLiteral("frmHomeworkMain")),
                               QStringLiteral("Math")));

    QVERIFY(chooseMenu(catalogue.loadedScreen(QStringLiteral("Math")), QStringLiteral("mnuExit")));
    QVERIFY(catalogue.loadedForms().isEmpty());
    QCOMPARE(shell.programEndings(), 1);
}

// Chat is shown while the hub is visible. Closing Chat leaves the hub as the only loaded form and
// ends nothing.
void NavigationTest::closingAWindowBesideAVisibleOneKeepsTheProgramRunning() {
    ShellFixture shell;
    shell.registerPlainScreen(QStringLiteral("Chat"));
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    catalogue.show(QStringLiteral("Chat"));

    QVERIFY(catalogue.loadedScreen(QStringLiteral("Chat"))->close());
    QCOMPARE(catalogue.loadedForms(), QStringList{QStringLiteral("frmHomeworkMain")});
    QCOMPARE(shell.programEndings(), 0);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
