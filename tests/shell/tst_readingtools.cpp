// The find bar, the zoom and the copyable line, each on a real window of its own: keys go
// through Qt's shortcut map as a student's would, and the clipboard is the application's.

#include "shell/copyableline.h"
#include "shell/findbar.h"
#include "shell/readingpane.h"
#include "shell/textzoom.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using norq::CopyableLine;
using norq::FindBar;
using norq::ReadingPane;

namespace {

// A window with a button and a reading pane, active, the focus on the button: keys of
// the whole window must work from there.
struct ReadingWindow {
    // The window owns every widget the constructor makes through Qt parenting, so the fixture
    // going out of scope at the end of a test frees the button, box and pane together.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* button = nullptr;
    QPlainTextEdit* box = nullptr;
    ReadingPane* pane = nullptr;

    // Copies are deleted: the raw pointers below all point into the one window this fixture owns.
    ReadingWindow(const ReadingWindow&) = delete;
    ReadingWindow& operator=(const ReadingWindow&) = delete;
    // The box is read-only unless a test passes editable, as the zoom rows and the test of
    // changing text do.
    explicit ReadingWindow(const QString& text, bool editable = false) {
        auto* layout = new QVBoxLayout(window.get());
        button = new QPushButton(QStringLiteral("Back"), window.get());
        layout->addWidget(button);
        box = new QPlainTextEdit(text, window.get());
        box->setReadOnly(!editable);
        // The box starts at 11 points, the size the zoom rows count from; for example, two steps
        // in give 13 and Ctrl+0 returns to 11.
        QFont font = box->font();
        font.setPointSizeF(11);
        box->setFont(font);
        // The pane wraps the box, and the find bar is reached only through the pane.
        pane = new ReadingPane(box, window.get());
        layout->addWidget(pane);
        window->resize(500, 400);
        window->show();
        // Window shortcuts fire only in the active window, so activation is awaited; a failure
        // only warns, and the later comparisons then report what went wrong.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        // With the focus on the button rather than the box, Ctrl+F and the zoom keys have to work
        // across the whole window.
        button->setFocus();
    }

    FindBar* bar() const { return pane->findBar(); }
    // The find box and the count label are looked up by object name; if either is renamed,
    // findChild gives nullptr and the accessors crash.
    QLineEdit* findBox() const { return bar()->findChild<QLineEdit*>(QStringLiteral("txtFind")); }
    QString count() const {
        return bar()->findChild<QLabel*>(QStringLiteral("lblFindCount"))->text();
    }
    // Ctrl+F, then the text typed into the find box.
    void find(const QString& text) const {
        // Ctrl+F goes to whatever has the focus: the button at first, or the box after Escape has
        // handed the focus back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        // The find box is cleared first because reopening the bar keeps the last text, so each
        // call searches only for its own text.
        findBox()->clear();
        QTest::keyClicks(findBox(), text);
    }
    qreal pointSize() const { return box->font().pointSizeF(); }
};

} // namespace

class ReadingToolsTest : public QObject {
    Q_OBJECT
private slots:
    void findCountsHighlightsAndWrapsBothWays_data();
    void findCountsHighlightsAndWrapsBothWays();
    void escapeClosesTheBarLeavingTheMatchSelected();
    void aSelectionBecomesTheTextToFind();
    void textThatChangesIsSearchedAgain();
    void zoomKeysAndTheWheelSizeTheBoxWithinBounds_data();
    void zoomKeysAndTheWheelSizeTheBoxWithinBounds();
    void aLineCopiesAsPlainTextAndHtml_data();
    void aLineCopiesAsPlainTextAndHtml();
};

// Each row types a needle, checks the state, then presses the keys one by one and checks again, so
// `current` holds one more entry than `keys` has characters.
void ReadingToolsTest::findCountsHighlightsAndWrapsBothWays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    // After typing, then after each key: '>' Enter, '<' Shift+Enter. The current match
    // counted from 1, 0 for none.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<int>("count");

    // The three spellings count as three matches; Enter thrice goes 1, 2, 3 and then wraps back to
    // 1.
    QTest::newRow("case is ignored, Enter wraps to the first")
        << "The war, the War, the WAR."
        << "war"
        << ">>>" << QList<int>{1, 2, 3, 1} << 3;
    // Shift+Enter from the first match wraps backwards to the last, giving 1, 3, 2, 1.
    QTest::newRow("Shift+Enter wraps to the last") << "The war, the War, the WAR."
                                                   << "WAR"
                                                   << "<<<" << QList<int>{1, 3, 2, 1} << 3;
    // The search crosses line breaks: "Sumter" on the first line and again at the end of the
    // third.
    QTest::newRow("matches on other lines") << "Sumter\nGettysburg\nAppomattox, after Sumter"
                                            << "sumter"
                                            << "><" << QList<int>{1, 2, 1} << 2;
    // A lone match stays current whichever way the search moves.
    QTest::newRow("one match stays itself") << "Only one here."
                                            << "one"
                                            << "><" << QList<int>{1, 1, 1} << 1;
    // In "aaaaa" the needle "aa" matches at 0 and 2; a third match would start at 4 with only one
    // "a" left, so the count is 2.
    QTest::newRow("matches do not overlap") << "aaaaa"
                                            << "aa"
                                            << ">" << QList<int>{1, 2} << 2;
    // With no match, currentMatch is -1, so currentMatch + 1 gives the 0 in every entry.
    QTest::newRow("no match") << "Fort Sumter"
                              << "peace"
                              << "><" << QList<int>{0, 0, 0} << 0;
}

void ReadingToolsTest::findCountsHighlightsAndWrapsBothWays() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, keys);
    QFETCH(QList<int>, current);
    QFETCH(int, count);
    // The box is read-only here, so Enter and Shift+Enter in the find box can only move between
    // matches.
    ReadingWindow reading(text);
    reading.find(needle);
    QVERIFY(reading.bar()->isVisible());
    // Ctrl+F must also move the focus into the find box, or the typed needle would land elsewhere.
    QCOMPARE(QApplication::focusWidget(), reading.findBox());

    // press runs from 0 through keys.size() inclusive; step 0 checks the state straight after
    // typing, before any key.
    for (qsizetype press = 0; press <= keys.size(); ++press) {
        if (press > 0)
            QTest::keyClick(reading.findBox(), Qt::Key_Return,
                            keys[press - 1] == u'<' ? Qt::ShiftModifier : Qt::NoModifier);
        // The step label names the failing key count in the messages below.
        const QString step = QStringLiteral("after %1 keys").arg(press);
        QCOMPARE(reading.bar()->matchCount(), count);
        // currentMatch counts from 0, so it is shifted by one to compare with the table.
        QCOMPARE(reading.bar()->currentMatch() + 1, current[press]);
        // Every match highlighted, the current one selected in the box.
        QCOMPARE(reading.box->extraSelections().size(), count);
        // With no matches, the label reads "No matches" and nothing is selected, so the checks of
        // the selected text are skipped.
        if (count == 0) {
            QCOMPARE(reading.count(), QStringLiteral("No matches"));
            QVERIFY(!reading.box->textCursor().hasSelection());
            continue;
        }
        // The label reads "current of count", for example "3 of 3" on the third Enter of the first
        // row.
        QCOMPARE(reading.count(), QStringLiteral("%1 of %2").arg(current[press]).arg(count));
        // The comparison ignores case because the needle and the matched text may differ in case,
        // as "WAR" does against "war".
        QVERIFY2(reading.box->textCursor().selectedText().compare(needle, Qt::CaseInsensitive) == 0,
                 qPrintable(step));
        const QTextCursor selected = reading.box->textCursor();
        const auto highlights = reading.box->extraSelections();
        // The highlight that starts where the cursor's selection starts shows that the current
        // match is among the highlights too.
        const auto currentHighlight =
            std::find_if(highlights.cbegin(), highlights.cend(), [&selected](const auto& h) {
                return h.cursor.selectionStart() == selected.selectionStart();
            });
        QVERIFY2(currentHighlight != highlights.cend(), qPrintable(step));
    }
}

void ReadingToolsTest::escapeClosesTheBarLeavingTheMatchSelected() {
    // "Davis" stands at 12 and at 19; a single Enter moves from match 0 to match 1, the one at 19.
    ReadingWindow reading(QStringLiteral("Lincoln and Davis; Davis and Lincoln."));
    reading.find(QStringLiteral("davis"));
    QTest::keyClick(reading.findBox(), Qt::Key_Return);
    QCOMPARE(reading.bar()->currentMatch(), 1);

    // Escape hides the bar, drops every highlight and returns the focus to the box, while the
    // current match stays selected there.
    QTest::keyClick(reading.findBox(), Qt::Key_Escape);
    QVERIFY(!reading.bar()->isVisible());
    QVERIFY(reading.box->extraSelections().isEmpty());
    QCOMPARE(QApplication::focusWidget(), reading.box);
    QCOMPARE(reading.box->textCursor().selectionStart(), 19);
    QCOMPARE(reading.box->textCursor().selectedText(), QStringLiteral("Davis"));

    // Opened again, it goes on from there with the same text, all of it selected.
    QTest::keyClick(reading.box, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(reading.bar()->isVisible());
    QCOMPARE(reading.findBox()->selectedText(), QStringLiteral("Davis"));
    QCOMPARE(reading.bar()->currentMatch(), 1);
    QCOMPARE(reading.box->extraSelections().size(), 2);
}

void ReadingToolsTest::aSelectionBecomesTheTextToFind() {
    // Offset 14 is where the second "Henry" begins ("Henry VII and " is 14 characters), so the
    // selection 14 to 19 is exactly that word.
    ReadingWindow reading(QStringLiteral("Henry VII and Henry VIII\nHenry"));
    QTextCursor cursor(reading.box->document());
    cursor.setPosition(14);
    cursor.setPosition(19, QTextCursor::KeepAnchor);
    reading.box->setTextCursor(cursor);
    // The selection is taken up even though Ctrl+F goes to the button; "Henry" occurs three times
    // and the selected one is the second, hence "2 of 3".
    QTest::keyClick(reading.button, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(reading.findBox()->text(), QStringLiteral("Henry"));
    QCOMPARE(reading.bar()->currentMatch(), 1);
    QCOMPARE(reading.count(), QStringLiteral("2 of 3"));

    // A selection over more than one line is no text to find.
    reading.findBox()->setText(QStringLiteral("VII"));
    // Escape closes the bar first so that the next Ctrl+F opens it afresh.
    QTest::keyClick(reading.findBox(), Qt::Key_Escape);
    // Selecting all spans the line break, so the find box keeps "VII" instead of taking the
    // selection.
    reading.box->selectAll();
    QTest::keyClick(reading.box, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(reading.findBox()->text(), QStringLiteral("VII"));
}

void ReadingToolsTest::textThatChangesIsSearchedAgain() {
    // An editable box, so the text can change under the open bar.
    ReadingWindow reading(QStringLiteral("Mars and Venus"), true);
    reading.find(QStringLiteral("mars"));
    QCOMPARE(reading.count(), QStringLiteral("1 of 1"));

    // Typing into an editable box leaves the cursor where the student types.
    QTextCursor end(reading.box->document());
    end.movePosition(QTextCursor::End);
    reading.box->setTextCursor(end);
    reading.box->setFocus();
    QTest::keyClicks(reading.box, QStringLiteral(", Mars"));
    QCOMPARE(reading.box->toPlainText(), QStringLiteral("Mars and Venus, Mars"));
    // The edit alone brings a new search: there are 2 matches. The label then gives the count
    // alone, and the cursor stays at 20, the end of the 20-character text, rather than jumping to
    // a match.
    QCOMPARE(reading.bar()->matchCount(), 2);
    QCOMPARE(reading.count(), QStringLiteral("2 matches"));
    QCOMPARE(reading.box->extraSelections().size(), 2);
    QCOMPARE(reading.box->textCursor().position(), 20);
    // Next goes on from the cursor, wrapping to the first.
    reading.bar()->findNext();
    QCOMPARE(reading.bar()->currentMatch(), 0);

    // A page read again is searched again.
    reading.box->setPlainText(QStringLiteral("No red planet here"));
    QCOMPARE(reading.count(), QStringLiteral("No matches"));
    QVERIFY(reading.box->extraSelections().isEmpty());
}

// Every row starts at 11 points, and each notch or key changes the size by one point in these
// rows. "uuud" gives 11+3-1=13. "hhh" makes 180 degrees: one whole step to 12 with half a notch
// left over. "ww" scrolls and stays at 11. Eight steps out from 11 would reach 3 but stop at 6,
// and fifty steps in would reach 61 but stop at 48.
void ReadingToolsTest::zoomKeysAndTheWheelSizeTheBoxWithinBounds_data() {
    QTest::addColumn<bool>("editable");
    // '+' Ctrl+plus, '=' Ctrl+=, '-' Ctrl+minus, '0' Ctrl+0, 'u' and 'd' a wheel notch up
    // and down with Ctrl held, 'w' a notch without Ctrl, 'h' half a notch up with Ctrl.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<qreal>("pointSize");

    QTest::newRow("plus and equals zoom in") << false << "+=" << qreal(13);
    QTest::newRow("minus zooms out") << false << "-" << qreal(10);
    QTest::newRow("zero comes back") << false << "++-0" << qreal(11);
    QTest::newRow("the wheel with Ctrl, read-only") << false << "uuud" << qreal(13);
    QTest::newRow("the wheel with Ctrl, editable") << true << "uu" << qreal(13);
    QTest::newRow("half notches add up") << true << "hhh" << qreal(12);
    QTest::newRow("the wheel alone scrolls") << true << "ww" << qreal(11);
    QTest::newRow("keys, editable") << true << "+-0-" << qreal(10);
    QTest::newRow("no smaller than 6 points") << false << "--------" << qreal(6);
    QTest::newRow("no larger than 48 points") << false << QString(50, u'+') << qreal(48);
}

void ReadingToolsTest::zoomKeysAndTheWheelSizeTheBoxWithinBounds() {
    QFETCH(bool, editable);
    QFETCH(QString, actions);
    QFETCH(qreal, pointSize);
    // Sixty lines give the box something to scroll, so a wheel notch without Ctrl has a job of its
    // own besides zooming.
    ReadingWindow reading(QStringLiteral("Jupiter has many moons.\n").repeated(60), editable);
    // The event is built at the viewport's centre with angleDelta (0, angle), where 120 is one
    // notch and pixelDelta is empty. It is sent straight to the viewport, so the mouse position
    // and the window's activation play no part.
    const auto wheel = [&reading](int angle, Qt::KeyboardModifiers modifiers) {
        QWidget* viewport = reading.box->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // The keys go to the button for '+' and '=' and to the box for '-' and '0', so the zoom works
    // from both; any other character does nothing.
    for (const QChar action : actions) {
        switch (action.unicode()) {
        case u'+':
            QTest::keyClick(reading.button, Qt::Key_Plus, Qt::ControlModifier);
            break;
        case u'=':
            QTest::keyClick(reading.button, Qt::Key_Equal, Qt::ControlModifier);
            break;
        case u'-':
            QTest::keyClick(reading.box, Qt::Key_Minus, Qt::ControlModifier);
            break;
        case u'0':
            QTest::keyClick(reading.box, Qt::Key_0, Qt::ControlModifier);
            break;
        case u'u':
            wheel(120, Qt::ControlModifier);
            break;
        case u'd':
            wheel(-120, Qt::ControlModifier);
            break;
        case u'h':
            wheel(60, Qt::ControlModifier);
            break;
        case u'w':
            wheel(-120, Qt::NoModifier);
            break;
        }
    }
    QCOMPARE(reading.pointSize(), pointSize);
    // Zooming must leave the box's read-only state as it was.
    QCOMPARE(reading.box->isReadOnly(), !editable);
    // Keys that zoom type nothing.
    QCOMPARE(reading.box->toPlainText(), QStringLiteral("Jupiter has many moons.\n").repeated(60));
}

void ReadingToolsTest::aLineCopiesAsPlainTextAndHtml_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+C") << "keys";
    QTest::newRow("the context menu's Copy line") << "menu";
}

void ReadingToolsTest::aLineCopiesAsPlainTextAndHtml() {
    QFETCH(QString, how);
    // The window lives on the stack, and its child widgets go with it.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QPushButton(QStringLiteral("Back"), &window);
    layout->addWidget(first);
    auto* line = new CopyableLine(&window);
    // Each label is made without a parent and handed to the line by addPiece, with the italic and
    // underline settings that the HTML below must reflect.
    const auto piece = [line](const QString& text, bool italic, bool underline) {
        auto* label = new QLabel(text);
        QFont font = label->font();
        font.setItalic(italic);
        font.setUnderline(underline);
        label->setFont(font);
        line->addPiece(label);
    };
    piece(QStringLiteral("Last Name, First Name. "), false, false);
    // "&" and "<Book>" check that the HTML escapes its entities.
    piece(QStringLiteral("Title & <Book>."), false, true);
    piece(QStringLiteral("Journal,"), true, false);
    piece(QStringLiteral(" Pages."), false, false);
    layout->addWidget(line);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The clipboard is cleared first so that the checks below can only see this copy.
    QApplication::clipboard()->clear();

    // Tab reaches the line; it names itself by what it says.
    first->setFocus();
    // A single Tab from the first button must reach the line, so the line takes keyboard focus.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), line);
    // The pieces are joined with no separator, so "<Book>." runs straight into "Journal,".
    const QString plain = QStringLiteral("Last Name, First Name. Title & <Book>.Journal, Pages.");
    QCOMPARE(line->accessibleName(), plain);

    if (how == u"keys") {
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    } else {
        // With ActionsContextMenu, the right-click menu is built from the widget's actions; the
        // entry is found by object name and triggered directly.
        QCOMPARE(line->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* copyLine = line->findChild<QAction*>(QStringLiteral("mnuCopyLine"));
        QVERIFY(line->actions().contains(copyLine));
        QCOMPARE(copyLine->text(), QStringLiteral("Copy line"));
        copyLine->trigger();
    }
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), plain);
    // Underline becomes <u>, italic becomes <i>, and the entities are escaped; the pre-wrap span
    // keeps the spaces as they are.
    QCOMPARE(copied->html(), QStringLiteral("<span style=\"white-space: pre-wrap\">Last Name, "
                                            "First Name. <u>Title &amp; &lt;Book&gt;.</u>"
                                            "<i>Journal,</i> Pages.</span>"));
}

QTEST_MAIN(ReadingToolsTest)
#include "tst_readingtools.moc"
