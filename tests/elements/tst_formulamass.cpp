/*
 * Checks weighFormula, which parses a formula and weighs it with atomic weights from an element
 * database file, and checks percentTexts, which formats each element's share of the mass. The
 * molar-mass cases read the Elements.mdb found beside the test executable. The other cases write a
 * database in a temporary folder through the norq::testing helpers, so that duplicate symbols, a
 * missing file or a NULL weight can be set up. A result carries either a problem, which concerns
 * the formula and a place in it, or a failure, which concerns reading the store, and the tests
 * check which of the two is set.
 */
#include "elementdatabase.h"
#include "elements/formulamass.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using norq::FormulaProblemKind;
using norq::weighFormula;

namespace {

// The shipped database is looked up in the executable's folder, so it must be copied there before
// these tests run.
QString shippedDatabase() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Elements.mdb");
}

} // namespace

class FormulaMassTest : public QObject {
    Q_OBJECT
private slots:
    void theShippedWeightsGiveTheTextbookMolarMasses_data();
    void theShippedWeightsGiveTheTextbookMolarMasses();
    void theBreakdownKeepsFullValuesInFormulaOrder();
    void symbolsTheDatabaseLacksAreNamedAtTheirPlace_data();
    void symbolsTheDatabaseLacksAreNamedAtTheirPlace();
    void aFormulaProblemAsksNothingAndAStoreFailureIsReported();
    void percentTextsAddUpToAHundred_data();
    void percentTextsAddUpToAHundred();
};

void FormulaMassTest::theShippedWeightsGiveTheTextbookMolarMasses_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("molarMass"); // to three decimals
    // The middle dot, a spaced star form and a charge suffix all weigh the same as the plain
    // formula: "CuSO4 * 5 H2O" gives the same 249.677 as "CuSO4·5H2O", and "SO4^2-" gives the mass
    // of S and four O alone. Cn and Uub both come to 285.000.
    const std::pair<const char*, const char*> rows[] = {
        {"H2O", "18.015"},         {"H2SO4", "98.072"},          {"Ca(OH)2", "74.092"},
        {"CuSO4·5H2O", "249.677"}, {"Fe2(SO4)3", "399.858"},     {"[Co(NH3)6]Cl3", "267.469"},
        {"SO4^2-", "96.056"},      {"CuSO4 * 5 H2O", "249.677"}, {"Cn", "285.000"},
        {"Uub", "285.000"},
    };
    // The formula doubles as the row name; it is read as UTF-8 so that the middle dot arrives as a
    // single character.
    for (const auto& [formula, mass] : rows)
        QTest::newRow(formula) << QString::fromUtf8(formula) << QString::fromLatin1(mass);
}

void FormulaMassTest::theShippedWeightsGiveTheTextbookMolarMasses() {
    QFETCH(QString, formula);
    QFETCH(QString, molarMass);
    const norq::FormulaMass mass = weighFormula(shippedDatabase(), formula);
    // The problem's message becomes the failure text; it is an empty string when only a store
    // failure stopped the weighing.
    QVERIFY2(mass.ok(), qPrintable(mass.problem ? mass.problem->message() : QString()));
    // The mass is compared as text rounded to three decimals, so small floating-point differences
    // below that do not fail the test.
    QCOMPARE(QString::number(mass.molarMass, 'f', 3), molarMass);
    double percents = 0.0;
    for (const norq::ElementShare& share : mass.elements)
        percents += share.percent;
    // The shares must split the whole mass: their percents add up to 100 within 1e-9.
    QVERIFY(qAbs(percents - 100.0) < 1e-9);
}

void FormulaMassTest::theBreakdownKeepsFullValuesInFormulaOrder() {
    QTemporaryDir directory;
    const QString database = directory.filePath(QStringLiteral("Elements.mdb"));
    // Hydrogen appears once and oxygen twice with different weights, so the test can tell which O
    // row is used.
    QVERIFY(norq::testing::writeElementDatabase(database, {{QStringLiteral("H"), 1.00794},
                                                           {QStringLiteral("O"), 15.9994},
                                                           {QStringLiteral("O"), 99.0}}));
    const norq::FormulaMass mass = weighFormula(database, u"H2O");
    QVERIFY(mass.ok());
    // There is one share per distinct symbol, H and O, not one share per database row.
    QCOMPARE(mass.elements.size(), std::size_t(2));
    QCOMPARE(mass.elements[0].symbol, QStringLiteral("H"));
    QCOMPARE(mass.elements[0].atoms, 2);
    QCOMPARE(mass.elements[0].atomicWeight, 1.00794);
    // A share's mass is its atom count times its weight: 2 × 1.00794 = 2.01588.
    QCOMPARE(mass.elements[0].mass, 2 * 1.00794);
    // The first row of a symbol decides, as in the one-symbol lookup.
    QCOMPARE(mass.elements[1].atomicWeight, 15.9994);
    // 2.01588 + 15.9994 = 18.01528; the 99.0 row plays no part in the total.
    QCOMPARE(mass.molarMass, 2 * 1.00794 + 15.9994);
}

void FormulaMassTest::symbolsTheDatabaseLacksAreNamedAtTheirPlace_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("message");
    // Positions count characters from 1, so in "H2Xx" the unknown symbol starts at the third. A
    // capital starts a symbol and the small letters after it join it: "NaCL" reads Na, C and then
    // L at the fourth character, and "Iron" is one four-letter symbol. With two unknowns, as in
    // "Qq(Zz)2Qq", the first place of the first unknown is named.
    QTest::newRow("unknown symbol") << "H2Xx"
                                    << "No element “Xx” at position 3";
    QTest::newRow("the first of two") << "Qq(Zz)2Qq"
                                      << "No element “Qq” at position 1";
    QTest::newRow("a capital second letter") << "NaCL"
                                             << "No element “L” at position 4";
    QTest::newRow("a name") << "Iron"
                            << "No element “Iron” at position 1";
}

void FormulaMassTest::symbolsTheDatabaseLacksAreNamedAtTheirPlace() {
    QFETCH(QString, formula);
    QFETCH(QString, message);
    const norq::FormulaMass mass = weighFormula(shippedDatabase(), formula);
    // An unknown symbol is a problem with the formula, not a store failure, and no partial
    // breakdown is returned.
    QVERIFY(!mass.failure);
    QVERIFY(mass.problem);
    QCOMPARE(mass.problem->kind, FormulaProblemKind::UnknownSymbol);
    QCOMPARE(mass.problem->message(), message);
    QVERIFY(mass.elements.empty());
}

void FormulaMassTest::aFormulaProblemAsksNothingAndAStoreFailureIsReported() {
    QTemporaryDir directory;
    const QString missing = directory.filePath(QStringLiteral("Elements.mdb"));
    // A formula with a problem never reaches the store, so a missing file goes unnoticed.
    const norq::FormulaMass unclosed = weighFormula(missing, u"Ca(OH");
    QVERIFY(!unclosed.failure);
    QCOMPARE(unclosed.problem->kind, FormulaProblemKind::UnclosedBracket);

    // A valid formula does reach the store; the missing file then gives a failure and no problem.
    const norq::FormulaMass noFile = weighFormula(missing, u"H2O");
    QVERIFY(noFile.failure);
    QVERIFY(!noFile.problem);
    // Looking up a missing database does not create the file.
    QVERIFY(!QFile::exists(missing));

    const QString wrongTable = directory.filePath(QStringLiteral("Other.mdb"));
    // The table has the expected name, but its only row has a NULL weight, so H2O finds H and
    // cannot read its weight; the failure then carries the "Invalid use of Null" description.
    QVERIFY(norq::testing::writeDatabase(
        wrongTable, {QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT, Atomic_Mass REAL)"),
                     QStringLiteral("INSERT INTO tblPeriodic VALUES ('H', NULL)")}));
    const norq::FormulaMass nullMass = weighFormula(wrongTable, u"H2O");
    QVERIFY(nullMass.failure);
    QCOMPARE(nullMass.failure->description, QStringLiteral("Invalid use of Null"));
}

void FormulaMassTest::percentTextsAddUpToAHundred_data() {
    QTest::addColumn<QList<double>>("percents");
    QTest::addColumn<QStringList>("texts");
    // Each third is 33.3333…, and rounded on their own the three make 33.333 × 3 = 99.999. The
    // missing 0.001 goes to the part with the largest dropped remainder; with all three equal, the
    // first in order receives it.
    QTest::newRow("thirds round the largest remainder up")
        << QList<double>{100.0 / 3, 100.0 / 3, 100.0 / 3}
        << QStringList{"33.334", "33.333", "33.333"};
    QTest::newRow("exact parts stay")
        << QList<double>{25.0, 75.0} << QStringList{"25.000", "75.000"};
    QTest::newRow("one element") << QList<double>{100.0} << QStringList{"100.000"};
    // 100/7 = 14.2857… and 600/7 = 85.7142… round to 14.286 and 85.714, which already add up to
    // 100.000, so neither is adjusted.
    QTest::newRow("sevenths") << QList<double>{100.0 / 7, 600.0 / 7}
                              << QStringList{"14.286", "85.714"};
    // Parts that add up to 0 rather than 100 are not adjusted toward a whole.
    QTest::newRow("not parts of a whole are rounded alone")
        << QList<double>{0.0, 0.0} << QStringList{"0.000", "0.000"};
}

void FormulaMassTest::percentTextsAddUpToAHundred() {
    QFETCH(QList<double>, percents);
    QFETCH(QStringList, texts);
    // Only percent matters to percentTexts here; the other fields hold filler values.
    std::vector<norq::ElementShare> shares;
    for (const double percent : percents)
        shares.push_back(
            {.symbol = {}, .atoms = 1, .atomicWeight = 1, .mass = 1, .percent = percent});
    QCOMPARE(norq::percentTexts(shares, 3), texts);
}

QTEST_GUILESS_MAIN(FormulaMassTest)
#include "tst_formulamass.moc"
