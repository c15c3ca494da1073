/*
 * Checks parseElementTable on small tab-separated tables and checks the built-in element records.
 * The data-driven test joins a header and rows with tabs and newlines, parses the text and counts
 * the records that come back; when any do, the first must carry every identifying field and every
 * text of iron. The cases move the columns, cut a row short and rename a column, which shows that
 * values are matched to columns by header name and that rows or tables lacking a needed value are
 * dropped. The last test requires 118 built-in records with no repeated button, symbol or atomic
 * number, each placed inside a grid of 9 rows by 18 columns.
 */
#include "elements/elementtable.h"

#include <QSet>
#include <QTest>

using norq::ElementField;
using norq::ElementRecord;
using norq::parseElementTable;

namespace {

// The eleven text columns, appended after the seven identifying ones; the test compares a record's
// texts index by index against this order, so it must follow the order in which the record holds
// its texts.
const QStringList textColumns = {QStringLiteral("ElementNameText"),
                                 QStringLiteral("HalfLifeText"),
                                 QStringLiteral("MeltingPointText"),
                                 QStringLiteral("BoilingPointText"),
                                 QStringLiteral("PhaseText"),
                                 QStringLiteral("AtomicNumberText"),
                                 QStringLiteral("AtomicMassText"),
                                 QStringLiteral("ClassificationText"),
                                 QStringLiteral("ColorText"),
                                 QStringLiteral("ElectronsPerShellText"),
                                 QStringLiteral("ElectronConfigurationText")};

// Builds one distinct value per text column by dropping the four-letter "Text" suffix, so
// "ElementNameText" gives "ElementName: of iron"; a text read into the wrong field then shows as a
// mismatch.
QStringList ironTexts() {
    QStringList texts;
    for (const QString& column : textColumns)
        texts << column.chopped(4) + QStringLiteral(": of iron");
    return texts;
}

} // namespace

class ElementTableTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAreReadByColumnNameAndIncompleteOnesSkipped_data();
    void rowsAreReadByColumnNameAndIncompleteOnesSkipped();
    void theShippedTableHoldsEveryElementOnce();
};

void ElementTableTest::rowsAreReadByColumnNameAndIncompleteOnesSkipped_data() {
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("records"); // how many come back; the first is always iron

    // Eighteen columns: Symbol to Name at indexes 0 to 6, then the texts at 7 to 17.
    const QStringList header =
        QStringList{QStringLiteral("Symbol"),   QStringLiteral("Button"),
                    QStringLiteral("GridRow"),  QStringLiteral("GridColumn"),
                    QStringLiteral("Category"), QStringLiteral("AtomicNumber"),
                    QStringLiteral("Name")} +
        textColumns;
    const QStringList iron =
        QStringList{QStringLiteral("Fe"),  QStringLiteral("Command35"),  QStringLiteral("4"),
                    QStringLiteral("8"),   QStringLiteral("transition"), QStringLiteral("26"),
                    QStringLiteral("Iron")} +
        ironTexts();
    // Seventeen values: the last text, ElectronConfigurationText, is missing.
    QStringList shortRow = iron;
    shortRow.removeLast();

    // Two full rows give two records, so a repeated row is kept rather than merged.
    QTest::newRow("the shipped order") << header << QList<QStringList>{iron, iron} << 2;
    QTest::newRow("a row short of a text is skipped")
        << header << QList<QStringList>{iron, shortRow} << 1;
    // The identifying columns after the texts: a row that stops before them is incomplete.
    QStringList rotatedHeader = header.mid(7) + header.first(7);
    // Moving the first seven values to the end keeps each value under its own column; removing the
    // last value of the rotated row now drops Name, an identifying column, and that row must still
    // be skipped.
    QStringList rotatedIron = iron.mid(7) + iron.first(7);
    QStringList rotatedShort = rotatedIron;
    rotatedShort.removeLast();
    QTest::newRow("columns in another order")
        << rotatedHeader << QList<QStringList>{rotatedIron, rotatedShort} << 1;
    // Index 6 is Name; once it is renamed to Label, no row can supply a name, so even a full iron
    // row yields nothing.
    QStringList noName = header;
    noName[6] = QStringLiteral("Label");
    QTest::newRow("a header without a needed column") << noName << QList<QStringList>{iron} << 0;
}

void ElementTableTest::rowsAreReadByColumnNameAndIncompleteOnesSkipped() {
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, records);
    // Header line first, then one line per row, each ended by a newline, so the parser sees the
    // same shape as a file.
    QString table = header.join(u'\t') + u'\n';
    for (const QStringList& row : rows)
        table += row.join(u'\t') + u'\n';

    const std::vector<ElementRecord> parsed = parseElementTable(table);
    QCOMPARE(int(parsed.size()), records);
    // There is nothing to inspect, and calling front() on an empty vector is undefined.
    if (records == 0)
        return;
    const ElementRecord& iron = parsed.front();
    QCOMPARE(iron.symbol, QStringLiteral("Fe"));
    QCOMPARE(iron.currentSymbol, QStringLiteral("Fe")); // a table without renamed elements
    QCOMPARE(iron.button, QStringLiteral("Command35"));
    QCOMPARE(iron.row, 4);
    QCOMPARE(iron.column, 8);
    QCOMPARE(iron.category, QStringLiteral("transition"));
    QCOMPARE(iron.atomicNumber, 26);
    QCOMPARE(iron.name, QStringLiteral("Iron"));
    const QStringList texts = ironTexts();
    // texts is indexed with std::size_t while the list uses int, hence the cast; all
    // elementFieldCount texts are checked, not only the first.
    for (int i = 0; i < norq::elementFieldCount; ++i)
        QCOMPARE(iron.texts.at(std::size_t(i)), texts.at(i));
    // The lookup by ElementField must give the same value as the last text column, index 10 of
    // texts.
    QCOMPARE(iron.text(ElementField::ElectronConfiguration),
             QStringLiteral("ElectronConfiguration: of iron"));
}

void ElementTableTest::theShippedTableHoldsEveryElementOnce() {
    const std::vector<ElementRecord>& records = norq::elementRecords();
    // The built-in list must hold exactly 118 records.
    QCOMPARE(int(records.size()), 118);
    QSet<QString> buttons;
    QSet<QString> symbols;
    QSet<int> numbers;
    for (const ElementRecord& element : records) {
        buttons << element.button;
        symbols << element.symbol;
        numbers << element.atomicNumber;
        // The symbol becomes the failure message, so a record outside the grid is named; rows run
        // from 1 to 9 and columns from 1 to 18.
        QVERIFY2(element.row >= 1 && element.row <= 9, qPrintable(element.symbol));
        QVERIFY2(element.column >= 1 && element.column <= 18, qPrintable(element.symbol));
    }
    // Sets drop repeats, so each size of 118 means that no two records share a button, a symbol or
    // an atomic number; no record may carry the number 0.
    QCOMPARE(buttons.size(), 118);
    QCOMPARE(symbols.size(), 118);
    QCOMPARE(numbers.size(), 118);
    QVERIFY(!numbers.contains(0));
}

QTEST_GUILESS_MAIN(ElementTableTest)
#include "tst_elementtable.moc"
