// Keyboard conventions on every screen: Return presses the focused button as Space does,
// and the Alt+letter of each caption with a mnemonic belongs to that control alone.

#include "shell/findbar.h"
#include "shell/readingpane.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/everyform.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <map>

using norq::Screen;
using norq::ScreenCatalogue;
using norq::testing::control;
using norq::testing::everyForm;
using norq::testing::ShellFixture;
using norq::testing::showForm;

namespace {

// A screen with one of each kind of control Return meets.
class KeysScreen final : public Screen {
public:
    // Builds the three controls with the object names the Return tests look up through control():
    // the data rows name Text1, Check1 and Command1, so renaming one here breaks those rows.
    explicit KeysScreen(ScreenCatalogue& catalogue)
        : Screen(QStringLiteral("Keys"), catalogue) {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* box = new QLineEdit(central);
        box->setObjectName(QStringLiteral("Text1"));
        auto* option = new QCheckBox(QStringLiteral("Option"), central);
        option->setObjectName(QStringLiteral("Check1"));
        auto* button = new QPushButton(QStringLiteral("Go"), central);
        button->setObjectName(QStringLiteral("Command1"));
        // A braced list needs one element type, so each pointer is cast to QWidget* before the
        // loop adds the controls to the layout from top to bottom.
        for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(option),
                                 static_cast<QWidget*>(button)})
            layout->addWidget(control);
        setCentralWidget(central);
    }
};

// A reading box with its find bar, as on every reading page.
class ReadingScreen final : public Screen {
public:
    explicit ReadingScreen(ScreenCatalogue& catalogue)
        : Screen(QStringLiteral("Reading"), catalogue) {
        // The word appears three times, so typing "sumter" makes match 0 current, and Previous
        // from there must land on 2. The box is read-only, so neither Return nor typing edits it.
        auto* box = new QPlainTextEdit(QStringLiteral("Sumter, Gettysburg, Sumter, Sumter."), this);
        box->setReadOnly(true);
        // The find-bar test reaches the bar with findChild, so the bar must be a descendant of
        // this screen.
        setCentralWidget(new norq::ReadingPane(box, this));
    }
};

// The letter after a single '&' in `caption`, or nothing.
QChar mnemonicOf(const QString& caption) {
    // Reads the caption in pairs. "&&" is a literal ampersand and is skipped as a pair, so "Save
    // && &Quit" gives 'q'. A trailing '&' has no letter after it, and the at + 1 bound stops
    // before it.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != u'&')
            continue;
        if (caption[at + 1] != u'&')
            return caption[at + 1].toLower();
        ++at;
    }
    // A null QChar means there is no mnemonic; callers test it with isNull().
    return {};
}

} // namespace

// Each slot builds its own ShellFixture, so no screen or focus carries over from one data row to
// the next.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void returnPressesTheFocusedButtonOnly_data();
    void returnPressesTheFocusedButtonOnly();
    void returnOnAFindBarButtonPressesThatButton_data();
    void returnOnAFindBarButtonPressesThatButton();
    void noTwoControlsShareAMnemonic_data();
    void noTwoControlsShareAMnemonic();
    void altAndTheBackLetterGoesBack_data();
    void altAndTheBackLetterGoesBack();
};

// Each row gives the focused control, the key and its modifiers, how often Command1 must emit
// clicked, and whether Check1 ends checked. Every row expects Check1 unchecked, so Return must
// never toggle it.
void KeyboardTest::returnPressesTheFocusedButtonOnly_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Return on the button") << "Command1" << int(Qt::Key_Return) << 0 << 1 << false;
    QTest::newRow("keypad Enter on the button")
        << "Command1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << false;
    QTest::newRow("Space on the button still")
        << "Command1" << int(Qt::Key_Space) << 0 << 1 << false;
    QTest::newRow("Ctrl+Return is not Return")
        << "Command1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << false;
    // With the text box focused, Return must give zero clicks, so no button on the screen answers
    // Return on the box's behalf.
    QTest::newRow("Return in a text box") << "Text1" << int(Qt::Key_Return) << 0 << 0 << false;
    QTest::newRow("Return leaves a check box as it is")
        << "Check1" << int(Qt::Key_Return) << 0 << 0 << false;
}

// Shows KeysScreen through the catalogue, focuses the named control and sends one key, then counts
// Command1's clicked signals and reads Check1's state.
void KeyboardTest::returnPressesTheFocusedButtonOnly() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    QFETCH(bool, checked);
    ShellFixture shell;
    shell.catalogue().registerScreen(
        QStringLiteral("Keys"),
        [](ScreenCatalogue& catalogue) -> Screen* { return new KeysScreen(catalogue); });
    QVERIFY(shell.catalogue().show(QStringLiteral("Keys")));
    Screen* screen = shell.catalogue().loadedScreen(QStringLiteral("Keys"));
    // Focus only moves inside the active window, so the wait comes before setFocus and the key.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto* button = control<QPushButton>(screen, QStringLiteral("Command1"));
    // The spy is attached before the key is sent, so a click caused by the key is counted.
    const QSignalSpy clicked(button, &QPushButton::clicked);
    QWidget* target = control<QWidget>(screen, focused);
    target->setFocus();
    // Key and modifiers travel through the data table as int and are cast back here.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(control<QCheckBox>(screen, QStringLiteral("Check1"))->isChecked(), checked);
}

// Starting from match 0, Next moves to 1 and Previous wraps round to 2, the last of the three.
// Close leaves the match at 0 and hides the bar.
void KeyboardTest::returnOnAFindBarButtonPressesThatButton_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("currentMatch");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("Previous") << "cmdFindPrevious" << 2 << true;
    QTest::newRow("Next") << "cmdFindNext" << 1 << true;
    QTest::newRow("Close") << "cmdFindClose" << 0 << false;
}

// Ctrl+F in the reading box brings up the find bar, typing the word makes the first match current,
// and then Return goes to the named bar button.
void KeyboardTest::returnOnAFindBarButtonPressesThatButton() {
    QFETCH(QString, focused);
    ShellFixture shell;
    shell.catalogue().registerScreen(
        QStringLiteral("Reading"),
        [](ScreenCatalogue& catalogue) -> Screen* { return new ReadingScreen(catalogue); });
    QVERIFY(shell.catalogue().show(QStringLiteral("Reading")));
    Screen* screen = shell.catalogue().loadedScreen(QStringLiteral("Reading"));
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(screen->findChild<QPlainTextEdit*>(), Qt::Key_F, Qt::ControlModifier);
    auto* bar = screen->findChild<norq::FindBar*>();
    QTest::keyClicks(control<QLineEdit>(screen, QStringLiteral("txtFind")),
                     QStringLiteral("sumter"));
    // Typing alone selects match 0 before any button is pressed; the expected values in the rows
    // count from there.
    QCOMPARE(bar->currentMatch(), 0);

    auto* button = control<QWidget>(screen, focused);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QFETCH(int, currentMatch);
    QCOMPARE(bar->currentMatch(), currentMatch);
    // QTEST compares with the "barShown" column directly, without a QFETCH.
    QTEST(bar->isVisible(), "barShown");
}

// One row per form from everyForm, named after the form, so a failure names its screen.
void KeyboardTest::noTwoControlsShareAMnemonic_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : everyForm())
        QTest::newRow(qPrintable(form)) << form;
}

// Keys the mnemonic letter of every button, every label with a buddy, every group box and every
// top-level menu entry by letter. The test fails listing each letter that more than one of them
// claims.
void KeyboardTest::noTwoControlsShareAMnemonic() {
    QFETCH(QString, form);
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY(screen);
    // Buttons, labels that lead to a box, frames and the menu bar's own entries all answer
    // Alt+letter on the same window.
    std::map<QChar, QStringList> owners;
    // A caption with no single '&' adds nothing, so controls without a mnemonic never clash.
    auto add = [&owners](const QString& caption, const QString& who) {
        const QChar letter = mnemonicOf(caption);
        if (!letter.isNull())
            owners[letter] << who;
    };
    // findChildren is recursive and also returns hidden widgets, so a control that is not shown
    // still counts toward a clash.
    for (const QWidget* widget : screen->findChildren<QWidget*>()) {
        // The else-if chain takes each widget once. A label without a buddy has no control to send
        // focus to, so it is left out.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button->text(), button->objectName());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            add(label->text(), label->objectName());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            add(frame->title(), frame->objectName());
    }
    // Only the menu bar's own actions are added; entries inside a drop-down menu are not compared
    // here.
    for (const QAction* entry : screen->menuBar()->actions())
        add(entry->text(), entry->objectName());
    QStringList clashes;
    // std::map orders the letters, so the failure message lists clashes alphabetically, one per
    // line, such as "Alt+f: Command1, mnuFile".
    for (const auto& [letter, who] : owners) {
        if (who.size() > 1)
            clashes << QStringLiteral("Alt+%1: %2").arg(letter).arg(who.join(u", "));
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

// Reuses the form column and the rows of the mnemonic test, so both tests run over every form.
void KeyboardTest::altAndTheBackLetterGoesBack_data() {
    noTwoControlsShareAMnemonic_data();
}

// Finds a visible Back button, presses Alt with its mnemonic letter on the screen, and expects the
// screen to hide. A form without such a button is skipped rather than failed.
void KeyboardTest::altAndTheBackLetterGoesBack() {
    QFETCH(QString, form);
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY(screen);
    const QPushButton* back = nullptr;
    // If several buttons match, the last one found is used; hidden buttons are never chosen.
    for (const QPushButton* button : screen->findChildren<QPushButton*>()) {
        // The caption is copied before remove(u'&'), so the button's text is untouched, and both
        // "&Back" and "Bac&k" match.
        if (button->isVisible() && QString(button->text()).remove(u'&').startsWith(u"Back"))
            back = button;
    }
    if (!back || mnemonicOf(back->text()).isNull())
        QSKIP("no Back button with a mnemonic here");
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // toLatin1 turns the lower-case letter into the char that keyClick maps to a key; Alt then
    // sends it as a mnemonic.
    QTest::keyClick(screen, mnemonicOf(back->text()).toLatin1(), Qt::AltModifier);
    // A mnemonic presses its button the way a click looks, a moment after the key.
    QTRY_VERIFY2(!screen->isVisible(), qPrintable(back->text()));
}

// QTEST_MAIN creates the application the widgets need and runs each slot once per data row.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
