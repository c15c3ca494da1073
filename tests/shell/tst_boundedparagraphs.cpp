/*
 * Tests for withBoundedParagraphs and wrapToShow. Each row of the first test gives a wrap mode,
 * the text already in the current paragraph, the new text, and where line feeds must be added to
 * it. addedBreaks recovers those positions by aligning the result with the input, and the test
 * rescans the paragraph so far plus the result to check both length bounds. The second test checks
 * which wrap mode wrapToShow chooses.
 */
#include "shell/boundedparagraphs.h"

#include <QTest>

using norq::LineWrap;
using norq::longestParagraph;
using norq::longestWord;
using norq::withBoundedParagraphs;

// Registers LineWrap so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(norq::LineWrap)

namespace {

constexpr qsizetype bound = longestParagraph;

// The longest run of characters between blanks that is allowed: longestUnbrokenRun when wrapping
// anywhere, longestWord when wrapping at word boundaries.
constexpr qsizetype runBoundOf(LineWrap wrap) {
    return wrap == LineWrap::Anywhere ? norq::longestUnbrokenRun : longestWord;
}

// A run of the given number of 'x' characters, with no blank, so the whole string counts as one
// run.
QString run(qsizetype length) {
    return {length, u'x'};
}

// Repeats the 45-character sentence enough times, then cuts it to length. For length 100, that
// means 3 copies (135 characters) cut down to 100.
QString prose(qsizetype length) {
    return QStringLiteral("The quick brown fox jumps over the lazy dog. ")
        .repeated(length / 45 + 1)
        .left(length);
}

// Where prose of `length` characters breaks: after the last blank within each bound.
QList<qsizetype> proseBreaks(qsizetype length) {
    const QString text = prose(length);
    QList<qsizetype> breaks;
    // While more than one bound of text remains after start, lastIndexOf searches backwards from
    // start + bound - 1. The next paragraph therefore begins just after the last blank among the
    // bound characters starting at start.
    for (qsizetype start = 0; length - start > bound;) {
        start = text.lastIndexOf(u' ', start + bound - 1) + 1;
        breaks << start;
    }
    return breaks;
}

// Where `bounded` has a line feed that `text` has not, as positions in `text`; {-1} when
// `bounded` is not `text` with line feeds added.
QList<qsizetype> addedBreaks(const QString& text, const QString& bounded) {
    // Walks bounded while matching it against text. A character that does not match but is a line
    // feed is recorded at the current position in text. For example, text "ab" and bounded "a\nb"
    // give {1}. Any other mismatch, or text left unmatched at the end, gives {-1}.
    QList<qsizetype> added;
    qsizetype at = 0;
    for (const QChar c : bounded) {
        if (at < text.size() && text[at] == c)
            ++at;
        else if (c == u'\n')
            added << at;
        else
            return {-1};
    }
    return at == text.size() ? added : QList<qsizetype>{-1};
}

} // namespace

class BoundedParagraphsTest : public QObject {
    Q_OBJECT
private slots:
    void longParagraphsAndRunsAreBrokenAndNothingElseChanges_data();
    void longParagraphsAndRunsAreBrokenAndNothingElseChanges();
    void aRunLongerThanAnyWordNeedsWrappingAnywhere_data();
    void aRunLongerThanAnyWordNeedsWrappingAnywhere();
};

// Each mode gets the same rows, with run lengths taken from that mode's bound. When continuing a
// paragraph that already holds bound - 10 characters, "12345 789012345" breaks after its own blank
// at 6. The same text with no blank breaks at 10, where the bound is reached. Continuing
// run(runBound - 3) with run(5) breaks at 3.
void BoundedParagraphsTest::longParagraphsAndRunsAreBrokenAndNothingElseChanges_data() {
    QTest::addColumn<LineWrap>("wrap");
    QTest::addColumn<QString>("paragraphSoFar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("breaks");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString none;
    for (const LineWrap wrap : {LineWrap::AtWordBoundaries, LineWrap::Anywhere}) {
        const qsizetype runBound = runBoundOf(wrap);
        const auto row = [wrap](const char* name, const QString& soFar, const QString& text,
                                const QList<qsizetype>& breaks) {
            QTest::addRow("%s, %s", name,
                          wrap == LineWrap::Anywhere ? "wrapping anywhere" : "word wrap")
                << wrap << soFar << text << breaks;
        };
        row("ordinary text", none, QStringLiteral("A line.\r\nAnother one."), {});
        row("empty", none, QString(), {});
        row("a paragraph of exactly the bound", none, prose(bound), {});
        row("one more: after the last blank", none, prose(bound + 1), proseBreaks(bound + 1));
        row("three and a half bounds", none, prose(3 * bound + bound / 2),
            proseBreaks(3 * bound + bound / 2));
        row("a run of exactly its bound", none, run(runBound), {});
        row("one more: where it reaches the bound", none, run(runBound + 1), {runBound});
        row("a long run", none, run(3 * runBound + 5), {runBound, 2 * runBound, 3 * runBound});
        row("line feeds, carriage returns and paragraph separators end paragraphs", none,
            prose(bound) + u'\n' + prose(bound) + u'\r' + run(runBound) +
                QChar::ParagraphSeparator + prose(bound) + QStringLiteral("\r\n") + run(runBound),
            {});
        row("a line separator does not", none, run(runBound) + QChar::LineSeparator + run(10),
            {runBound});
        // A break at runBound would split the pair, so the break comes before it, at runBound - 1.
        // When the pair fills positions runBound - 2 and runBound - 1, the break stays at
        // runBound.
        row("a surrogate pair across the bound stays whole", none,
            run(runBound - 1) + emoji + run(5), {runBound - 1});
        row("a surrogate pair just within it", none, run(runBound - 2) + emoji + run(5),
            {runBound});
        row("continuing a paragraph: after a blank of its own", prose(bound - 10),
            QStringLiteral("12345 789012345"), {6});
        row("continuing a paragraph without a blank of its own", prose(bound - 10),
            QStringLiteral("123456789012345"), {10});
        row("continuing a full paragraph", prose(bound), QStringLiteral("x"), {0});
        row("continuing a run", run(runBound - 3), run(5), {3});
        row("continuing a paragraph that ends in time", prose(bound - 5),
            QStringLiteral("abc\n") + run(10), {});
    }

    // A run longer than any word, as a document or a chat message may hold: broken where
    // the box wraps at word boundaries, shown as it is where it wraps anywhere.
    const QString longRun = prose(1000) + u' ' + run(6000) + u' ' + prose(1000);
    QTest::newRow("a run of 6,000 in prose, word wrap")
        << LineWrap::AtWordBoundaries << none << longRun << QList<qsizetype>{1001 + longestWord};
    QTest::newRow("a run of 6,000 in prose, wrapping anywhere")
        << LineWrap::Anywhere << none << longRun << QList<qsizetype>{};
    // Word wrap: a paragraph holds several runs of the bound, and breaks after a blank
    // that the run bound keeps near.
    QTest::newRow("two runs of the bound, word wrap")
        << LineWrap::AtWordBoundaries << none << run(longestWord) + u' ' + run(longestWord)
        << QList<qsizetype>{};
    QTest::newRow("a tab ends a run too, word wrap")
        << LineWrap::AtWordBoundaries << none << run(longestWord) + u'\t' + run(longestWord)
        << QList<qsizetype>{};
    // The paragraph so far ends in a run of longestWord - 3, so three more characters reach the
    // bound.
    QTest::newRow("continuing a run after a blank, word wrap")
        << LineWrap::AtWordBoundaries << QStringLiteral("a ") + run(longestWord - 3) << run(5)
        << QList<qsizetype>{3};
    // Wrapping anywhere: the paragraph's last blank may stand far back.
    QTest::newRow("a tab is a blank, wrapping anywhere")
        << LineWrap::Anywhere << none << run(100) + u'\t' + run(bound - 50)
        << QList<qsizetype>{101};
}

// Besides the expected breaks, the whole paragraph is rescanned. Line feed, carriage return and
// paragraph separator reset both counters, and a blank or tab resets only the run counter. A line
// separator resets neither.
void BoundedParagraphsTest::longParagraphsAndRunsAreBrokenAndNothingElseChanges() {
    QFETCH(LineWrap, wrap);
    QFETCH(QString, paragraphSoFar);
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, breaks);
    const QString bounded = withBoundedParagraphs(text, paragraphSoFar, wrap);
    QCOMPARE(addedBreaks(text, bounded), breaks);

    qsizetype paragraph = 0;
    qsizetype unbroken = 0;
    qsizetype longest = 0;
    qsizetype longestRun = 0;
    for (const QChar c : paragraphSoFar + bounded) {
        const bool ends = c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
        paragraph = ends ? 0 : paragraph + 1;
        unbroken = ends || c == u' ' || c == u'\t' ? 0 : unbroken + 1;
        longest = std::max(longest, paragraph);
        longestRun = std::max(longestRun, unbroken);
    }
    QVERIFY2(longest <= bound, qPrintable(QString::number(longest)));
    QVERIFY2(longestRun <= runBoundOf(wrap), qPrintable(QString::number(longestRun)));
}

// Rows expect word-boundary wrapping unless a run would exceed longestWord. A run carried over
// from paragraphSoFar counts too: run(word) followed by "x" makes word + 1 characters, so it needs
// wrapping anywhere.
void BoundedParagraphsTest::aRunLongerThanAnyWordNeedsWrappingAnywhere_data() {
    QTest::addColumn<QString>("paragraphSoFar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineWrap>("wrap");
    const QString none;
    const qsizetype word = norq::longestWord;
    QTest::newRow("prose") << none << prose(3 * bound) << LineWrap::AtWordBoundaries;
    QTest::newRow("empty") << none << QString() << LineWrap::AtWordBoundaries;
    QTest::newRow("a run of exactly the length")
        << none << u' ' + run(word) + u' ' << LineWrap::AtWordBoundaries;
    QTest::newRow("one more") << none << prose(100) + run(word + 1) << LineWrap::Anywhere;
    for (const QChar end :
         {QChar(u' '), QChar(u'\t'), QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)})
        QTest::addRow("ended by U+%04X", end.unicode())
            << none << run(word) + end + run(word) << LineWrap::AtWordBoundaries;
    QTest::newRow("continuing a run") << run(word) << QStringLiteral("x") << LineWrap::Anywhere;
    QTest::newRow("continuing a paragraph after its run")
        << run(word) + u' ' << run(word) << LineWrap::AtWordBoundaries;
}

void BoundedParagraphsTest::aRunLongerThanAnyWordNeedsWrappingAnywhere() {
    QFETCH(QString, paragraphSoFar);
    QFETCH(QString, text);
    QFETCH(LineWrap, wrap);
    QCOMPARE(norq::wrapToShow(text, paragraphSoFar), wrap);
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(BoundedParagraphsTest)
#include "tst_boundedparagraphs.moc"
