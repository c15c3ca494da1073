// Calculation and Formula without any widget: the boxes are a table of texts.

#include "calculation/calculation.h"
#include "calculation/formula.h"

#include <QHash>
#include <QTest>

#include <cmath>

using norq::Calculation;

Q_DECLARE_METATYPE(norq::Formula)

namespace {

using Boxes = QHash<QString, QString>;

// A calculation that reads `boxes` and knows each box by its name in lower case.
Calculation over(const Boxes& boxes) {
    return Calculation([boxes](const QString& box) { return boxes.value(box); },
                       [](const QString& box) { return box.toLower(); });
}

} // namespace

class CalculationTest : public QObject {
    Q_OBJECT
private slots:
    void aFinishedStepGivesItsTextAndAFailedOneSaysWhy_data();
    void aFinishedStepGivesItsTextAndAFailedOneSaysWhy();
    void theFirstProblemIsTheOneReported();
    void throughTextRoundsToFifteenSignificantDigits();
    void formulaTextReadsAFormulaAsOneLine_data();
    void formulaTextReadsAFormulaAsOneLine();
};

void CalculationTest::aFinishedStepGivesItsTextAndAFailedOneSaysWhy_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("quotient") << "12"
                              << "3"
                              << "4"
                              << "";
    QTest::newRow("leading numbers") << "7kg"
                                     << "2,5"
                                     << "3.5"
                                     << "";
    QTest::newRow("division by zero") << "1"
                                      << "0"
                                      << ""
                                      << "Cannot divide by zero: the divisor is 0.";
    QTest::newRow("zero by zero") << "0"
                                  << "0"
                                  << ""
                                  << "The result is undefined (for example 0 divided by 0).";
    QTest::newRow("overflow") << "1E300"
                              << "1E-300"
                              << ""
                              << "The result is too large to calculate.";
    QTest::newRow("strict box not a number") << "5"
                                             << "two"
                                             << ""
                                             << "Type a number into the b box.";
}

void CalculationTest::aFinishedStepGivesItsTextAndAFailedOneSaysWhy() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    Calculation c = over({{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
    // A strict read of B only where B is not a number at all: the other rows read it as
    // the leading-number conversion does.
    std::optional<double> divisor = c.leading(QStringLiteral("B"));
    if (b == u"two")
        divisor = c.strict(QStringLiteral("B"));
    const std::optional<double> result =
        divisor ? std::optional<double>(c.leading(QStringLiteral("A")) / *divisor) : std::nullopt;
    const Calculation::Outcome outcome = c.finish(result);
    QCOMPARE(outcome.text.value_or(QString()), text);
    QCOMPARE(outcome.problem, problem);
}

void CalculationTest::theFirstProblemIsTheOneReported() {
    Calculation c = over({{QStringLiteral("A"), QStringLiteral("x")}});
    QVERIFY(!c.strict(QStringLiteral("A")));
    QVERIFY(!c.checked(1.0 / c.leading(QStringLiteral("Missing"))));
    QCOMPARE(c.finish(std::nullopt).problem, QStringLiteral("Type a number into the a box."));
}

void CalculationTest::throughTextRoundsToFifteenSignificantDigits() {
    Calculation c = over({});
    QCOMPARE(*c.throughText(1.0 / 3.0), 0.333333333333333);
    QCOMPARE(*c.throughText(2.0 / 3.0), 0.666666666666667);
    QVERIFY(!c.throughText(std::nan("")));
}

void CalculationTest::formulaTextReadsAFormulaAsOneLine_data() {
    using namespace norq;
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QString>("text");
    QTest::newRow("square") << Formula{symbol(QStringLiteral("E = mc")),
                                       superscript(QStringLiteral("2"))}
                            << QString::fromUtf8("E = mc²");
    QTest::newRow("fraction of products")
        << Formula{symbol(QStringLiteral("λ")), symbol(QStringLiteral("=")),
                   fraction({symbol(QStringLiteral("h"))}, {symbol(QStringLiteral("mv"))})}
        << QString::fromUtf8("λ = h/mv");
    QTest::newRow("boxes read as their names")
        << Formula{box(QStringLiteral("Text1")), symbol(QStringLiteral("=")),
                   fraction({box(QStringLiteral("Text2")), box(QStringLiteral("Text3"))},
                            {box(QStringLiteral("Text4"))})}
        << QStringLiteral("Text1 = (Text2 Text3)/Text4");
}

void CalculationTest::formulaTextReadsAFormulaAsOneLine() {
    QFETCH(norq::Formula, formula);
    QFETCH(QString, text);
    QCOMPARE(norq::formulaText(formula), text);
}

QTEST_GUILESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
