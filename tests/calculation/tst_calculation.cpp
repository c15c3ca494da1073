// Calculation, Term and Formula without any widget: the boxes are a table of texts.

#include "calculation/calculation.h"
#include "calculation/formula.h"

#include <QHash>
#include <QTest>

#include <cmath>

using norq::Calculation;
using norq::Term;

// Registering Formula and Term as metatypes lets QTest data columns and QFETCH carry them, as
// termsWriteTheParenthesesTheirOrderNeeds_data and formulaTextReadsAFormulaAsOneLine_data do.
Q_DECLARE_METATYPE(norq::Formula)
Q_DECLARE_METATYPE(norq::Term)

namespace {

using Boxes = QHash<QString, QString>;

// A calculation that reads `boxes` and knows each box by its name in lower case.
Calculation over(const Boxes& boxes) {
    // The first lambda gives a box's text, and QHash::value yields an empty string for a box the
    // table lacks, which the "Missing" box in theFirstProblemIsTheOneReported relies on. The
    // second gives the name used in messages and worked lines, so box "B" is reported as "b" and
    // "Missing" as "missing".
    return Calculation([boxes](const QString& box) { return boxes.value(box); },
                       [](const QString& box) { return box.toLower(); });
}

} // namespace

// QTest runs each private slot as one test; a slot ending in _data fills the rows that its
// namesake then runs once per row.
class CalculationTest : public QObject {
    Q_OBJECT
private slots:
    void aFinishedStepGivesItsTextAndAFailedOneSaysWhy_data();
    void aFinishedStepGivesItsTextAndAFailedOneSaysWhy();
    void theFirstProblemIsTheOneReported();
    void termsWriteTheParenthesesTheirOrderNeeds_data();
    void termsWriteTheParenthesesTheirOrderNeeds();
    void aBoxReadOnlyInPartGivesAHint_data();
    void aBoxReadOnlyInPartGivesAHint();
    void throughTextRoundsToFifteenSignificantDigits();
    void formulaTextReadsAFormulaAsOneLine_data();
    void formulaTextReadsAFormulaAsOneLine();
};

// Columns: the texts of boxes A and B, the expected result text (empty where the step fails), the
// status problem (empty where it succeeds) and the worked line.
void CalculationTest::aFinishedStepGivesItsTextAndAFailedOneSaysWhy_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("worked");
    auto row = [](const char* name, const char* a, const char* b, const char* text,
                  const char* problem, const char* worked) {
        QTest::newRow(name) << QString::fromUtf8(a) << QString::fromUtf8(b)
                            << QString::fromUtf8(text) << QString::fromUtf8(problem)
                            << QString::fromUtf8(worked);
    };
    // Worked lines read "q = symbols = values = result unit" on success and end in ": reason" on
    // failure, with the result symbol q and the unit u passed to finish.
    row("quotient", "12", "3", "4", "", "q = a / b = 12 / 3 = 4 u");
    // The leading conversion takes the number a text starts with: "7kg" gives 7 and "2,5" gives 2,
    // since a comma is no decimal point. So 7 / 2 = 3.5, and the worked line shows the values as
    // read, not as typed.
    row("leading numbers", "7kg", "2,5", "3.5", "", "q = a / b = 7 / 2 = 3.5 u");
    // A negative value inside an operation is wrapped in parentheses in the worked line: 1 / (-4).
    row("negative divisor in parentheses", "1", "-4", "-0.25", "",
        "q = a / b = 1 / (-4) = -0.25 u");
    row("division by zero", "1", "0", "", "Cannot divide by zero: the divisor is 0.",
        "q = a / b = 1 / 0: division by zero");
    row("zero by zero", "0", "0", "", "The result is undefined (for example 0 divided by 0).",
        "q = a / b = 0 / 0: undefined result");
    // 1E300 / 1E-300 is 1E600, beyond the range of a double; the operands are written back in the
    // form 1E+300.
    row("overflow", "1E300", "1E-300", "", "The result is too large to calculate.",
        "q = a / b = 1E+300 / 1E-300: too large");
    // 1E400 is itself beyond a double, so the worked line quotes the box text instead of a value.
    row("number beyond a double shown as typed", "1E400", "2", "",
        "The result is too large to calculate.", "q = a / b = “1E400” / 2: too large");
    // These tags start with "strict", which makes the test read B with the strict conversion. A
    // word and a blank-only text get different reasons in the worked line, yet the same status
    // problem.
    row("strict box not a number", "5", "two", "", "Type a number into the b box.",
        "q = a / b = 5 / “two”: b is not a number");
    row("strict box empty", "5", " ", "", "Type a number into the b box.",
        "q = a / b = 5 / “ ”: b is empty");
}

void CalculationTest::aFinishedStepGivesItsTextAndAFailedOneSaysWhy() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(QString, worked);
    Calculation c = over({{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
    // A strict read of B only where B is not a number at all: the other rows read it as
    // the leading-number conversion does.
    // B is read strictly in the rows about the strict conversion only.
    const bool strict = QString::fromLatin1(QTest::currentDataTag()).startsWith(u"strict");
    const Term divisor = strict ? c.strict(QStringLiteral("B")) : c.leading(QStringLiteral("B"));
    const Calculation::Outcome outcome = c.finish(c.leading(QStringLiteral("A")) / divisor,
                                                  QStringLiteral("q"), QStringLiteral("u"));
    // outcome.text is an optional that is absent on failure, hence value_or with an empty string
    // to compare against the text column.
    QCOMPARE(outcome.text.value_or(QString()), text);
    QCOMPARE(outcome.problem, problem);
    QCOMPARE(outcome.worked, worked);
}

// A fails the strict read of "x", and the second term divides 1 by the missing box, read as 0. The
// outcome reports A's problem, not the division by zero, while the worked line still writes both
// terms with their values as read.
void CalculationTest::theFirstProblemIsTheOneReported() {
    Calculation c = over({{QStringLiteral("A"), QStringLiteral("x")}});
    const Term a = c.strict(QStringLiteral("A"));
    QVERIFY(!a.value());
    // The checked term has no value already here, before finish combines it with A.
    const Term inverse = c.checked(norq::constant(1.0) / c.leading(QStringLiteral("Missing")));
    QVERIFY(!inverse.value());
    const Calculation::Outcome outcome = c.finish(a + inverse, QStringLiteral("r"));
    QCOMPARE(outcome.problem, QStringLiteral("Type a number into the a box."));
    QCOMPARE(outcome.worked,
             QString::fromUtf8("r = a + 1 / missing = “x” + 1 / 0: a is not a number"));
}

// throughText makes a term's value pass through its 15-significant-digit text: 1/3 becomes
// 0.333333333333333, and 2/3 rounds its last digit up to 0.666666666666667. A NaN leaves no value
// at all.
void CalculationTest::throughTextRoundsToFifteenSignificantDigits() {
    Calculation c = over({});
    using norq::constant;
    QCOMPARE(*c.throughText(constant(1.0) / constant(3.0)).value(), 0.333333333333333);
    QCOMPARE(*c.throughText(constant(2.0) / constant(3.0)).value(), 0.666666666666667);
    QVERIFY(!c.throughText(constant(std::nan(""))).value());
}

// Each row holds a term built by hand, its symbol line, its value line and its value. Parentheses
// appear only where the order of operations needs them. A negative value gets its own only where
// it does not open the expression: v + h writes -3 + 6, but square(v) / m writes (-3)² / 2, which
// is 9 / 2 = 4.5.
void CalculationTest::termsWriteTheParenthesesTheirOrderNeeds_data() {
    QTest::addColumn<Term>("term");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("values");
    QTest::addColumn<double>("value");
    using norq::constant;
    using norq::square;
    // read makes a term as a box read would: the value, a symbol text, and the value as
    // numberWriting writes it.
    const auto read = [](const char* symbol, double value) {
        return Term(value, {.text = QString::fromUtf8(symbol)}, norq::numberWriting(value));
    };
    const Term m = read("m", 2.0);
    const Term v = read("v", -3.0);
    const Term h = read("h", 6.0);
    QTest::newRow("square of a negative value") << square(v) / m << "v² / m"
                                                << "(-3)² / 2" << 4.5;
    // The product m × v under a division keeps its parentheses, because 6 / 2 × (-3) taken left to
    // right would give -9 instead of 6 / (2 × (-3)) = -1.
    QTest::newRow("product in a divisor") << h / (m * v) << "h / (m × v)"
                                          << "6 / (2 × (-3))" << -1.0;
    // Taken left to right, m × v / h needs none: 2 × (-3) = -6, then -6 / 6 = -1.
    QTest::newRow("left to right needs none") << m * v / h << "m × v / h"
                                              << "2 × (-3) / 6" << -1.0;
    QTest::newRow("sum in a product") << h * (m + v) << "h × (m + v)"
                                      << "6 × (2 + (-3))" << -6.0;
    // A sum that is subtracted keeps its parentheses: 6 − (2 + 2) = 2. The symbol line uses the
    // minus sign "−", not a hyphen.
    QTest::newRow("difference of a sum") << h - (m + m) << "h − (m + m)"
                                         << "6 − (2 + 2)" << 2.0;
    QTest::newRow("negative first needs none") << v + h << "v + h"
                                               << "-3 + 6" << 3.0;
    QTest::newRow("square of a product") << square(m * h) << "(m × h)²"
                                         << "(2 × 6)²" << 144.0;
    // A constant with a name writes that name in both lines; one without a name writes its number,
    // as 273 does below.
    QTest::newRow("named constant") << constant(0.5, QString::fromUtf8("½")) * h << "½ × h"
                                    << "½ × 6" << 3.0;
    QTest::newRow("plain constant") << h + constant(273.0) << "h + 273"
                                    << "6 + 273" << 279.0;
}

void CalculationTest::termsWriteTheParenthesesTheirOrderNeeds() {
    QFETCH(Term, term);
    QFETCH(QString, symbols);
    QFETCH(QString, values);
    QFETCH(double, value);
    QCOMPARE(term.symbols().text, symbols);
    QCOMPARE(term.values().text, values);
    QCOMPARE(*term.value(), value);
}

// Columns: the texts of boxes A and B and the status hint expected after both are read; an empty
// hint means both were read whole.
void CalculationTest::aBoxReadOnlyInPartGivesAHint_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("hint");
    auto row = [](const char* name, const char* a, const char* b, const char* hint) {
        QTest::newRow(name) << QString::fromUtf8(a) << QString::fromUtf8(b)
                            << QString::fromUtf8(hint);
    };
    // " 1 5 " in B still leaves no hint.
    row("whole numbers", "12", " 1 5 ", "");
    // "2,5" reads as 2, and the hint adds the advice on decimals; "12,kg" below has no digit after
    // its comma, so it gets no such advice.
    row("decimal comma", "2,5", "3", "Read 2 from “2,5”: write decimals with a point");
    row("unit", "12kg", "3", "Read 12 from “12kg”");
    row("comma without digits is no decimal", "12,kg", "3", "Read 12 from “12,kg”");
    // A text with no leading number reads as 0, and so does an empty or blank-only box, which has
    // its own hint.
    row("no number", "abc", "3", "Read 0 from “abc”");
    row("empty", "", "3", "An empty box counts as 0");
    row("blanks only", "  ", "3", "An empty box counts as 0");
    // Only B is read in part here, so B is named although A comes first.
    row("the first box in focus order is named", "7", "4kg", "Read 4 from “4kg”");
    // The quoted box text is cut and ends in an ellipsis.
    row("long text is cut", "1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "3",
        "Read 1 from “1xxxxxxxxxxxxxxxxxxxxxxx…”");
    // A control character in the box is shown as U+FFFD in the hint.
    row("control characters are not shown", "5\x01", "3", "Read 5 from “5\uFFFD”");
}

void CalculationTest::aBoxReadOnlyInPartGivesAHint() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, hint);
    Calculation c = over({{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
    // B is read first, yet A comes first in the focus order.
    const Term second = c.leading(QStringLiteral("B"));
    const Term first = c.leading(QStringLiteral("A"));
    // hint takes the boxes in focus order and reports on the first of them that was read in part,
    // whatever the order of the reads.
    QCOMPARE(c.hint({QStringLiteral("A"), QStringLiteral("B")}), hint);
    // A box read in part is no failure: finish still gives a result text.
    QVERIFY(c.finish(first + second, QStringLiteral("r")).text);
}

// Each row pairs a formula made of symbol, superscript, fraction and box pieces with its one-line
// text. A superscript 2 is written "²". A fraction is written numerator/denominator, and a side
// holding two pieces gets parentheses, with the pieces joined by a space, as in (Text2
// Text3)/Text4.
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
    // Box pieces are written by the box name as given, not in lower case.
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

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication: nothing here needs a widget.
QTEST_GUILESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
