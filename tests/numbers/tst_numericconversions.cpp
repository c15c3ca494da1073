#include "numbers/numericconversions.h"

#include <QTest>

#include <cmath>
#include <limits>

using norq::FloatingPointCheck;
using norq::leadingNumber;
using norq::numberToText;
using norq::strictNumber;
using norq::wholeNumber;

namespace {

const double largest = std::numeric_limits<double>::max();

// The double `steps` doubles below the largest one.
double stepsBelowLargest(int steps) {
    double value = largest;
    for (int i = 0; i < steps; ++i)
        value = std::nextafter(value, 0.0);
    return value;
}

} // namespace

class NumericConversionsTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumberReadsTheNumberTheTextBeginsWith_data();
    void leadingNumberReadsTheNumberTheTextBeginsWith();
    void leadingNumberGivesInfinityBeyondTheRangeOfADouble();
    void readLeadingNumberTellsWhatItLeftUnused_data();
    void readLeadingNumberTellsWhatItLeftUnused();

    void strictNumberAcceptsOnlyOneWholeNumber_data();
    void strictNumberAcceptsOnlyOneWholeNumber();

    void wholeNumberRoundsHalvesToEvenWithinSixteenBits_data();
    void wholeNumberRoundsHalvesToEvenWithinSixteenBits();

    void numberToTextWritesFifteenSignificantDigits_data();
    void numberToTextWritesFifteenSignificantDigits();
    void numberToTextNeverShowsInfinityOrNotANumber();
    void numberToTextIsReadBackByLeadingNumber();

    void floatingPointCheckRejectsInvalidDivisionAndOverflow();
    void floatingPointCheckIgnoresUnderflowAndInexactResults();

    void theProcessLocaleDoesNotChangeTheDecimalPoint();
};

void NumericConversionsTest::leadingNumberReadsTheNumberTheTextBeginsWith_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("number then letters") << "12abc" << 12.0;
    QTest::newRow("blank between digits") << " 1 5" << 15.0;
    QTest::newRow("comma is not a decimal point") << "1,5" << 1.0;
    QTest::newRow("sign and leading point") << "-.5" << -0.5;
    QTest::newRow("exponent") << "6.626E-34" << 6.626E-34;
    QTest::newRow("lower-case exponent") << "2e3" << 2000.0;
    QTest::newRow("exponent with blanks") << "1 E + 2" << 100.0;
    QTest::newRow("exponent without digits") << "7E" << 7.0;
    QTest::newRow("exponent sign without digits") << "7E+x" << 7.0;
    QTest::newRow("tab and line feed skipped") << "\t2\n3" << 23.0;
    QTest::newRow("carriage return stops") << "2\r3" << 2.0;
    QTest::newRow("explicit plus") << "+4.25" << 4.25;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("double sign") << "--5" << 0.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("unit after the number") << "10.35mg" << 10.35;
    QTest::newRow("non-ASCII digits are not digits") << QString::fromUtf8("\u0663") << 0.0;
    QTest::newRow("tiny underflows to zero") << "1E-400" << 0.0;
    QTest::newRow("subnormal is kept") << "4.9E-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("digits far past the point") << ("0." + QString(400, u'0') + "1E401") << 1.0;
}

void NumericConversionsTest::leadingNumberReadsTheNumberTheTextBeginsWith() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(leadingNumber(text), expected);
}

void NumericConversionsTest::leadingNumberGivesInfinityBeyondTheRangeOfADouble() {
    QVERIFY(std::isinf(leadingNumber(u"1E400")));
    QVERIFY(leadingNumber(u"-1E400") < 0);
    QVERIFY(std::isinf(leadingNumber(QString(400, u'9'))));
    QVERIFY(std::isinf(leadingNumber(u"1E99999999999999999999")));
    QCOMPARE(leadingNumber(u"1E-99999999999999999999"), 0.0);
    // Reading such a number raises the overflow status, so a step that divides by it
    // (1 / infinity is 0) still fails the check.
    const FloatingPointCheck check;
    const double divided = 1.0 / leadingNumber(u"1E400");
    QVERIFY(!check.passed(divided));
    // A 100,000-digit fraction is still just a number.
    QCOMPARE(leadingNumber(QStringLiteral("0.") + QString(100000, u'3')), 1.0 / 3.0);
}

void NumericConversionsTest::readLeadingNumberTellsWhatItLeftUnused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unused");
    QTest::addColumn<bool>("blank");
    QTest::newRow("whole number") << "12" << 12.0 << "" << false;
    QTest::newRow("blanks anywhere are used") << " 1 5\t" << 15.0 << "" << false;
    QTest::newRow("unit after the number") << "12kg" << 12.0 << "kg" << false;
    QTest::newRow("decimal comma") << "2,5" << 2.0 << ",5" << false;
    QTest::newRow("blank before the rest is skipped") << "3 m/s" << 3.0 << "m/s" << false;
    QTest::newRow("exponent without digits") << "7E+x" << 7.0 << "E+x" << false;
    QTest::newRow("no number at all") << "abc" << 0.0 << "abc" << false;
    QTest::newRow("sign without digits is unused") << " -x" << 0.0 << "-x" << false;
    QTest::newRow("carriage return is not skipped") << "\r" << 0.0 << "\r" << false;
    QTest::newRow("empty") << "" << 0.0 << "" << true;
    QTest::newRow("blanks only") << " \t\n" << 0.0 << "" << true;
}

void NumericConversionsTest::readLeadingNumberTellsWhatItLeftUnused() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, unused);
    QFETCH(bool, blank);
    const norq::LeadingNumberRead read = norq::readLeadingNumber(text);
    QCOMPARE(read.value, value);
    QCOMPARE(text.sliced(read.unusedFrom), unused);
    QCOMPARE(read.blank, blank);
}

void NumericConversionsTest::strictNumberAcceptsOnlyOneWholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "12" << true << 12.0;
    QTest::newRow("surrounding blanks") << "  -3.5 " << true << -3.5;
    QTest::newRow("surrounding tabs") << "\t4\t" << true << 4.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "6.626E-34" << true << 6.626E-34;
    QTest::newRow("plus sign") << "+3" << true << 3.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("blank inside") << "1 5" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("incomplete exponent") << "1E" << false << 0.0;
    QTest::newRow("exponent only") << "E5" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("beyond double range") << "1E400" << false << 0.0;
    QTest::newRow("line feed inside") << "1\n2" << false << 0.0;
}

void NumericConversionsTest::strictNumberAcceptsOnlyOneWholeNumber() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::optional<double> value = strictNumber(text);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(*value, expected);
}

void NumericConversionsTest::wholeNumberRoundsHalvesToEvenWithinSixteenBits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5 to even 2") << "2.5" << true << 2;
    QTest::newRow("3.5 to even 4") << "3.5" << true << 4;
    QTest::newRow("-2.5 to even -2") << "-2.5" << true << -2;
    QTest::newRow("2.6 up") << "2.6" << true << 3;
    QTest::newRow("-0.4 to zero") << "-0.4" << true << 0;
    QTest::newRow("upper limit") << "32767" << true << 32767;
    QTest::newRow("lower limit") << "-32768" << true << -32768;
    QTest::newRow("-32768.5 to even -32768") << "-32768.5" << true << -32768;
    QTest::newRow("32767.5 to even 32768 fails") << "32767.5" << false << 0;
    QTest::newRow("40000 fails") << "40000" << false << 0;
    QTest::newRow("-32769 fails") << "-32769" << false << 0;
    QTest::newRow("empty fails") << "" << false << 0;
    QTest::newRow("letters fail") << "two" << false << 0;
    QTest::newRow("blanks kept around") << " 7 " << true << 7;
}

void NumericConversionsTest::wholeNumberRoundsHalvesToEvenWithinSixteenBits() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);
    const std::optional<std::int16_t> value = wholeNumber(text);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(int(*value), expected);
}

void NumericConversionsTest::numberToTextWritesFifteenSignificantDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.1 x 3") << 0.1 * 3 << "0.3";
    QTest::newRow("1 / 3") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("2 / 3 rounds") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("9E16") << 9E16 << "9E+16";
    QTest::newRow("small exponent") << 1.5E-34 << "1.5E-34";
    QTest::newRow("fifteen digits stay plain") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E15 switches") << 1E15 << "1E+15";
    QTest::newRow("three-digit exponent") << 1E100 << "1E+100";
    QTest::newRow("0.0001 plain") << 0.0001 << "0.0001";
    QTest::newRow("0.00001 switches") << 0.00001 << "1E-05";
    QTest::newRow("negative") << -4.0 << "-4";
    QTest::newRow("negative fraction") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("no trailing zeros") << 2.50 << "2.5";
    QTest::newRow("no grouping") << 1234567.0 << "1234567";
    QTest::newRow("pi figure squared") << 3.14159 * 4 << "12.56636";
    // Rounding the largest doubles to nearest would write a number beyond them all.
    QTest::newRow("largest double is cut toward zero") << largest << "1.79769313486231E+308";
    QTest::newRow("most negative double is cut toward zero")
        << -largest << "-1.79769313486231E+308";
    QTest::newRow("lowest double that rounding would pass the largest with")
        << stepsBelowLargest(3) << "1.79769313486231E+308";
    QTest::newRow("highest double that rounds as usual")
        << stepsBelowLargest(4) << "1.79769313486231E+308";
    QTest::newRow("other large doubles still round to nearest")
        << 1.23456789012345678E308 << "1.23456789012346E+308";
}

void NumericConversionsTest::numberToTextWritesFifteenSignificantDigits() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    const FloatingPointCheck check;
    QCOMPARE(numberToText(value), expected);
    // Writing a number in the middle of a calculation raises nothing its check would see.
    QVERIFY(check.passed(value));
}

void NumericConversionsTest::numberToTextNeverShowsInfinityOrNotANumber() {
    QCOMPARE(numberToText(std::numeric_limits<double>::infinity()), QString());
    QCOMPARE(numberToText(-std::numeric_limits<double>::infinity()), QString());
    QCOMPARE(numberToText(std::numeric_limits<double>::quiet_NaN()), QString());
}

void NumericConversionsTest::numberToTextIsReadBackByLeadingNumber() {
    const double values[] = {6.626E-34,  9E16,        1.0 / 3.0,
                             -2.0 / 7.0, 299792458.0, 1E-300,
                             1E300,      0.1 * 3,     12.01 / 44.01 * 10.35,
                             largest,    -largest,    stepsBelowLargest(3)};
    for (const double value : values) {
        const QString text = numberToText(value);
        // Reading back gives the value rounded to 15 significant digits, which is stable.
        const double readBack = leadingNumber(text);
        QCOMPARE(numberToText(readBack), text);
        QVERIFY2(std::abs(readBack - value) <= std::abs(value) * 1E-14, qPrintable(text));
    }
}

void NumericConversionsTest::floatingPointCheckRejectsInvalidDivisionAndOverflow() {
    volatile double zero = 0.0;
    volatile double ten = 10.0;
    volatile double huge = 1E300;
    {
        FloatingPointCheck check;
        const double quotient = ten / zero;
        QVERIFY(!check.passed(quotient));
    }
    {
        FloatingPointCheck check;
        const double invalid = zero / zero; // cppcheck-suppress duplicateExpression
        QVERIFY(!check.passed(invalid));
    }
    {
        FloatingPointCheck check;
        const double overflow = huge * huge;
        QVERIFY(!check.passed(overflow));
    }
    {
        // An overflow in an earlier step fails the check even when the final value is
        // finite again.
        FloatingPointCheck check;
        const double squared = huge * huge;
        const double back = ten / squared;
        QVERIFY(!check.passed(back));
    }
    {
        FloatingPointCheck check;
        const double product = ten * huge;
        QVERIFY(check.passed(product));
    }
}

void NumericConversionsTest::floatingPointCheckIgnoresUnderflowAndInexactResults() {
    volatile double tiny = 1E-300;
    volatile double three = 3.0;
    FloatingPointCheck check;
    const double underflow = tiny * tiny;
    const double inexact = 1.0 / three;
    QVERIFY(check.passed(underflow));
    QVERIFY(check.passed(inexact));
}

void NumericConversionsTest::theProcessLocaleDoesNotChangeTheDecimalPoint() {
    // The toolkit adopts the user's locale; a German one must not turn "." into a comma.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("de_DE.UTF-8 locale not installed");
    const double leading = leadingNumber(u"2.5");
    const std::optional<double> strict = strictNumber(u"2.5");
    const QString text = numberToText(2.5);
    std::setlocale(LC_ALL, saved.constData());
    QCOMPARE(leading, 2.5);
    QCOMPARE(strict.value_or(0), 2.5);
    QCOMPARE(text, QStringLiteral("2.5"));
}

QTEST_APPLESS_MAIN(NumericConversionsTest)
#include "tst_numericconversions.moc"
