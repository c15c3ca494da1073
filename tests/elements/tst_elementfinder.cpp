/*
 * Tests element lookup. findElement takes what a user types (a symbol, name or atomic number, in
 * any letter case and with blanks around it) and returns a record or null. elementWithSymbol
 * matches formula symbols with their exact letter case.
 */
#include "elements/elementfinder.h"

#include <QTest>

class ElementFinderTest : public QObject {
    Q_OBJECT
private slots:
    void findsBySymbolNameOrNumber_data();
    void findsBySymbolNameOrNumber();
    void symbolsOfFormulasKeepTheirLetterCase();
};

void ElementFinderTest::findsBySymbolNameOrNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("atomicNumber"); // 0: nothing found
    // Partial entries settle on one element, as the rows show: "co" gives 27 while "cop" gives 29
    // and "car" gives 6. Numbers outside 1–118 and text that matches nothing give 0.
    const std::pair<const char*, int> rows[] = {
        {"fe", 26},   {"Fe", 26},   {"FE", 26},   {"iron", 26}, {"IRON", 26},
        {"26", 26},   {" 26 ", 26}, {"Uub", 112}, {"cn", 112},  {"copernicium", 112},
        {"112", 112}, {"Og", 118},  {"uuo", 118}, {"c", 6},     {"co", 27},
        {"car", 6},   {"cop", 29},  {"i", 53},    {"ir", 77},   {"iro", 26},
        {"1", 1},     {"118", 118}, {"0", 0},     {"119", 0},   {"-1", 0},
        {"q", 0},     {"xyz", 0},   {"", 0},      {"   ", 0},   {"ironx", 0},
    };
    for (const auto& [typed, number] : rows)
        QTest::newRow(typed[0] ? typed : "empty") << QString::fromLatin1(typed) << number;
}

void ElementFinderTest::findsBySymbolNameOrNumber() {
    QFETCH(QString, typed);
    QFETCH(int, atomicNumber);
    const norq::ElementRecord* found = norq::findElement(typed);
    QCOMPARE(found ? found->atomicNumber : 0, atomicNumber);
}

void ElementFinderTest::symbolsOfFormulasKeepTheirLetterCase() {
    QCOMPARE(norq::elementWithSymbol(u"Co")->atomicNumber, 27);
    QCOMPARE(norq::elementWithSymbol(u"Cn")->atomicNumber, 112);
    QCOMPARE(norq::elementWithSymbol(u"Uub")->atomicNumber, 112);
    // In formula symbols letter case tells symbols apart, so "CO" and "co" find nothing.
    QVERIFY(!norq::elementWithSymbol(u"CO"));
    QVERIFY(!norq::elementWithSymbol(u"co"));
}

QTEST_GUILESS_MAIN(ElementFinderTest)
#include "tst_elementfinder.moc"
