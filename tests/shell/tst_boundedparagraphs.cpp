#include "shell/boundedparagraphs.h"

#include <QTest>

using norq::longestParagraph;
using norq::longestUnbrokenRun;
using norq::withBoundedParagraphs;

namespace {

constexpr qsizetype bound = longestParagraph;
constexpr qsizetype runBound = longestUnbrokenRun;

QString run(qsizetype length) {
    return {length, u'x'};
}

QString prose(qsizetype length) {
    return QStringLiteral("The quick brown fox jumps over the lazy dog. ")
        .repeated(length / 45 + 1)
        .left(length);
}

// Where prose of `length` characters breaks: after the last blank within each bound.
QList<qsizetype> proseBreaks(qsizetype length) {
    const QString text = prose(length);
    QList<qsizetype> breaks;
    for (qsizetype start = 0; length - start > bound;) {
        start = text.lastIndexOf(u' ', start + bound - 1) + 1;
        breaks << start;
    }
    return breaks;
}

// Where `bounded` has a line feed that `text` has not, as positions in `text`; {-1} when
// `bounded` is not `text` with line feeds added.
QList<qsizetype> addedBreaks(const QString& text, const QString& bounded) {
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
};

void BoundedParagraphsTest::longParagraphsAndRunsAreBrokenAndNothingElseChanges_data() {
    QTest::addColumn<QString>("paragraphSoFar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("breaks");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString none;
    QTest::newRow("ordinary text")
        << none << QStringLiteral("A line.\r\nAnother one.") << QList<qsizetype>{};
    QTest::newRow("empty") << none << QString() << QList<qsizetype>{};
    QTest::newRow("a paragraph of exactly the bound") << none << prose(bound) << QList<qsizetype>{};
    QTest::newRow("one more: after the last blank")
        << none << prose(bound + 1) << proseBreaks(bound + 1);
    QTest::newRow("three and a half bounds")
        << none << prose(3 * bound + bound / 2) << proseBreaks(3 * bound + bound / 2);
    QTest::newRow("a run of exactly its bound")
        << none << run(runBound) + u' ' + run(runBound) << QList<qsizetype>{};
    QTest::newRow("a tab ends a run too")
        << none << run(runBound) + u'\t' + run(runBound) << QList<qsizetype>{};
    QTest::newRow("one more: where it reaches the bound")
        << none << run(runBound + 1) << QList<qsizetype>{runBound};
    QTest::newRow("a long run") << none << run(3 * runBound + 5)
                                << QList<qsizetype>{runBound, 2 * runBound, 3 * runBound};
    QTest::newRow("line feeds, carriage returns and paragraph separators end paragraphs")
        << none
        << prose(bound) + u'\n' + prose(bound) + u'\r' + run(runBound) + QChar::ParagraphSeparator +
               prose(bound) + QStringLiteral("\r\n") + run(runBound)
        << QList<qsizetype>{};
    QTest::newRow("a line separator does not")
        << none << run(runBound) + QChar::LineSeparator + run(10) << QList<qsizetype>{runBound};
    QTest::newRow("a surrogate pair across the bound stays whole")
        << none << run(runBound - 1) + emoji + run(5) << QList<qsizetype>{runBound - 1};
    QTest::newRow("a surrogate pair just within it")
        << none << run(runBound - 2) + emoji + run(5) << QList<qsizetype>{runBound};
    QTest::newRow("continuing a paragraph: after a blank of its own")
        << prose(bound - 10) << QStringLiteral("12345 789012345") << QList<qsizetype>{6};
    QTest::newRow("continuing a paragraph without a blank of its own")
        << prose(bound - 10) << QStringLiteral("123456789012345") << QList<qsizetype>{10};
    QTest::newRow("continuing a full paragraph")
        << prose(bound) << QStringLiteral("x") << QList<qsizetype>{0};
    QTest::newRow("continuing a run")
        << QStringLiteral("a ") + run(runBound - 3) << run(5) << QList<qsizetype>{3};
    QTest::newRow("continuing a paragraph that ends in time")
        << prose(bound - 5) << QStringLiteral("abc\n") + run(10) << QList<qsizetype>{};
}

void BoundedParagraphsTest::longParagraphsAndRunsAreBrokenAndNothingElseChanges() {
    QFETCH(QString, paragraphSoFar);
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, breaks);
    const QString bounded = withBoundedParagraphs(text, paragraphSoFar);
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
    QVERIFY2(longestRun <= runBound, qPrintable(QString::number(longestRun)));
}

QTEST_GUILESS_MAIN(BoundedParagraphsTest)
#include "tst_boundedparagraphs.moc"
