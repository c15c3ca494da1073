/*
 * Drives the calculator screens through a ShellFixture. Each test registers them in the fixture's
 * catalogue, opens a form by name and works its QLineEdit boxes and QPushButtons as a user would.
 * It then checks result box Text1, the status bar, the worked-line label lblWorked and the
 * accessibility texts. calculateWith is the shared path for the formula tests: it fills the input
 * boxes in sorted name order, writes a marker text into Text1 and clicks the form's calculate
 * button, so a failed calculation shows up as Text1 still holding the marker. Data rows give only
 * form names and box texts; which box holds which quantity comes from each form's
 * CalculatorDefinition. Each test builds its own fixture, so screens start with fresh boxes.
 */
#include "calculators/calculatordefinition.h"
#include "calculators/registration.h"
#include "numbers/numericconversions.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

// Put in an expected column, this marker means the calculation must fail: Text1 keeps previous and
// the status bar says why.
const QString failed = QStringLiteral("<unchanged>");
// calculateWith writes this into Text1 before calculating, so any result overwrites it and a
// failure leaves it.
const QString previous = QStringLiteral("previous text");

// Finds a definition by its formName. qFatal aborts the whole run when none matches, so a misspelt
// form stops every test, not just one row.
const norq::CalculatorDefinition& definitionOf(const QString& form) {
    for (const auto& definition : norq::calculatorDefinitions()) {
        if (definition.formName == form)
            return definition;
    }
    qFatal("no calculator %s", qPrintable(form));
}

// Registers the calculator screens in this fixture's catalogue, shows the form and hands back the
// screen the catalogue loaded for it.
Screen* open(ShellFixture& shell, const QString& form) {
    norq::registerCalculatorScreens(shell.catalogue());
    shell.catalogue().show(form);
    return shell.catalogue().loadedScreen(form);
}

// Looks up a QLineEdit on the screen by object name through control.
QLineEdit* box(const Screen* screen, const QString& name) {
    return control<QLineEdit>(screen, name);
}

// Opens `form`, fills its input boxes in name order (circle2 has only Text3) and its result
// box with `previous`, and presses Calculate.
Screen* calculateWith(ShellFixture& shell, const QString& form, const QStringList& inputs) {
    Screen* screen = open(shell, form);
    const auto& definition = definitionOf(form);
    // The inputs list follows the sorted box names, not the focus order: Centripetal's Text2 is r
    // and its Text3 is v, though v comes first in focus order.
    QStringList boxes;
    for (const auto& input : definition.inputs)
        boxes << input.box;
    boxes.sort();
    // A row with the wrong number of texts is a mistake in the table, so the run stops.
    if (boxes.size() != inputs.size())
        qFatal("%s has %d input boxes", qPrintable(form), int(boxes.size()));
    for (int i = 0; i < inputs.size(); ++i)
        box(screen, boxes[i])->setText(inputs[i]);
    // Text1 is written after the inputs, so the marker is in place when Calculate is clicked.
    box(screen, QStringLiteral("Text1"))->setText(previous);
    // The button comes from the definition's calculateName, which is Command3 on density and
    // Command2 elsewhere, as everyCalculatorShowsItsExactTexts checks.
    QTest::mouseClick(control<QPushButton>(screen, definition.calculateName), Qt::LeftButton);
    return screen;
}

} // namespace

// Each slot is one test; each _data slot gives the rows for its namesake.
class CalculatorScreensTest : public QObject {
    Q_OBJECT
private slots:
    void everyCalculatorComputesItsFormula_data();
    void everyCalculatorComputesItsFormula();
    void everyCalculatorShowsItsExactTexts_data();
    void everyCalculatorShowsItsExactTexts();
    void theWorkedLineShowsTheValuesAsRead_data();
    void theWorkedLineShowsTheValuesAsRead();
    void aBoxReadInPartIsNamedInTheStatusBar_data();
    void aBoxReadInPartIsNamedInTheStatusBar();
    void theLongestResultShowsWholeInEveryOutputBox_data();
    void theLongestResultShowsWholeInEveryOutputBox();
    void boxesAreNamedAfterTheirQuantities();
    void enterInAnInputBoxCalculates();
    void typedOutputIsReplacedByTheNextResult();
    void aFailureSaysWhyWithoutTouchingTheOutput();
    void backAndReturnKeepInputsAndResult();
    void exitAndReturnShowEmptyBoxes();
};

// expected is Text1's text after Calculate, or failed. The inputs go to Text2, Text3 and Text4 in
// that order, whatever symbol each box stands for.
void CalculatorScreensTest::everyCalculatorComputesItsFormula_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs"); // for the screen's input boxes in name order
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const char* form, const QStringList& inputs,
                  const QString& expected) {
        QTest::newRow(name) << QString::fromLatin1(form) << inputs << expected;
    };
    // f = f1 − f2 keeps its sign: 440 − 436 = 4 and 436 − 440 = -4.
    row("beat 440 436", "BeatFrequency", {"440", "436"}, "4");
    row("beat 436 440", "BeatFrequency", {"436", "440"}, "-4");
    row("angular momentum", "AngularMomemtum", {"2", "3"}, "6");
    // λ = h / (m × v) = 6 / (2 × 3) = 1. m and v are read strictly, so an empty m or "3x" fails.
    // In the rounding row, m × v = 1.234567890123456 becomes 1.23456789012346 first, so h divided
    // by it comes to about 1 − 3.2E-15, written 0.999999999999997.
    row("de Broglie", "DeBroglieWavelength", {"6", "2", "3"}, "1");
    row("de Broglie empty m", "DeBroglieWavelength", {"6", "", "3"}, failed);
    row("de Broglie v not a number", "DeBroglieWavelength", {"6", "2", "3x"}, failed);
    // mv goes through its 15-digit text before the division.
    row("de Broglie rounds mv", "DeBroglieWavelength",
        {"1.234567890123456", "1.234567890123456", "1"}, "0.999999999999997");
    // Text2 is r and Text3 is v: 3² / 2 = 4.5, and the square drops the sign of -3.
    row("centripetal", "Centripetal", {"2", "3"}, "4.5");
    row("centripetal negative v", "Centripetal", {"2", "-3"}, "4.5");
    row("centripetal r empty", "Centripetal", {"", "3"}, failed);
    // E = c × B: 300000000 × 2 = 600000000 is written in full, while 9E+16 below takes an
    // exponent. Two empty boxes are read as 0 and give 0.
    row("electromagnetic", "ElectricMagneticField", {"300000000", "2"}, "600000000");
    row("electromagnetic empty", "ElectricMagneticField", {"", ""}, "0");
    row("newton", "newtonsecondlaw", {"2", "3"}, "6");
    row("newton empty", "newtonsecondlaw", {"", ""}, "0");
    row("spring", "springconstant", {"10", "4"}, "2.5");
    // k = F / x fails on a division by zero and on 0 / 0; two empty boxes are read as 0 / 0 and
    // fail too.
    row("spring 10 / 0", "springconstant", {"10", "0"}, failed);
    row("spring 0 / 0", "springconstant", {"0", "0"}, failed);
    row("spring empty", "springconstant", {"", ""}, failed);
    row("stress", "Stress", {"10", "4"}, "2.5");
    row("stress A empty", "Stress", {"10", ""}, failed);
    row("torque", "torque", {"2", "3"}, "6");
    row("voltage", "Voltage", {"0.5", "4"}, "2");
    // R = k × (f + 10 × g) = 2 × (3 + 40) = 86. g is read strictly, so an empty g or "4 groups"
    // fails. In the rounding row, 10g becomes 1.23456789012346 before f = -1.234567890123456 is
    // added, which leaves 3.99680288865056E-15 rather than 0.
    row("zurich", "Zurich", {"2", "3", "4"}, "86");
    row("zurich g empty", "Zurich", {"2", "3", ""}, failed);
    row("zurich g with unit", "Zurich", {"2", "3", "4 groups"}, failed);
    row("zurich k f empty", "Zurich", {"", "", "4"}, "0");
    // 10g goes through its 15-digit text before the sum.
    row("zurich rounds 10g", "Zurich", {"1", "-1.234567890123456", "0.1234567890123456"},
        "3.99680288865056E-15");
    // 1 × 300000000² = 9E+16; with 1E300 the square alone is beyond a double.
    row("mass energy", "massenergy", {"1", "300000000"}, "9E+16");
    row("mass energy overflow", "massenergy", {"1E300", "1E300"}, failed);
    // rs = 2 × G × m / c² = 2 × 2 × 3 / 2² = 3. c is read strictly, so an empty c fails, and a c
    // of 0 fails as well.
    row("schwarzschild", "Schwarzschild", {"2", "3", "2"}, "3");
    row("schwarzschild c empty", "Schwarzschild", {"2", "3", ""}, failed);
    row("schwarzschild c zero", "Schwarzschild", {"2", "3", "0"}, failed);
    // a = q × E / m = 2 × 3 / 4 = 1.5.
    row("electric field acceleration", "ElectricFieldAcceleration", {"2", "3", "4"}, "1.5");
    row("electric field acceleration m empty", "ElectricFieldAcceleration", {"2", "3", ""}, failed);
    // 0.1 × 3 shows as 0.3, because results are written with 15 significant digits.
    row("rectangle", "rectangle", {"0.1", "3"}, "0.3");
    row("rectangle empty", "rectangle", {"", ""}, "0");
    row("parallelogram", "parallelogram", {"4", "2.5"}, "10");
    // π to double precision, right to all 15 digits.
    row("circle r 1", "circle2", {"1"}, "3.14159265358979");
    // 4π and 100π carry the same 15 digits as π: 12.5663706143592 and 314.159265358979.
    row("circle r 2", "circle2", {"2"}, "12.5663706143592");
    row("circle r 10", "circle2", {"10"}, "314.159265358979");
    row("circle r empty", "circle2", {""}, "0");
    // ½ × 3 × 5 = 7.5.
    row("triangle", "triangle", {"3", "5"}, "7.5");
    row("cuboid", "cuboid", {"2", "3", "4"}, "24");
    row("prism", "prism", {"6", "2"}, "12");
    // λ × v = 0.5 × 600000000 = 300000000.
    row("speed", "speed", {"0.5", "600000000"}, "300000000");
    row("linear", "Linear", {"2", "3"}, "6");
    row("linear empty", "Linear", {"", ""}, "0");
    row("electric", "Electric", {"10", "4"}, "2.5");
    row("electric t empty", "Electric", {"10", ""}, failed);
    row("density", "density", {"10", "4"}, "2.5");
    row("density v zero", "density", {"10", "0"}, failed);
    row("charles", "charles", {"10", "2"}, "5");
    row("charles 0 / 0", "charles", {"0", "0"}, failed);
    row("adiabatic", "Adibiatic", {"2", "3"}, "6");
    row("adiabatic empty", "Adibiatic", {"", ""}, "0");
    row("moles", "moles", {"18", "9"}, "2");
    row("moles M empty", "moles", {"18", ""}, failed);
    // K = t + 273; an empty box counts as 0, which gives 273.
    row("temp 25", "temp", {"25"}, "298");
    row("temp -273", "temp", {"-273"}, "0");
    row("temp empty", "temp", {""}, "273");
    // 1E400 is beyond a double, and a hundred thousand 7s make a number beyond it as well, so both
    // fail instead of giving a result.
    row("huge input", "newtonsecondlaw", {"1E400", "1"}, failed);
    row("100000 characters", "newtonsecondlaw", {QString(100000, u'7'), "1"}, failed);
}

void CalculatorScreensTest::everyCalculatorComputesItsFormula() {
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, expected);
    ShellFixture shell;
    Screen* screen = calculateWith(shell, form, inputs);
    // A failure row must leave the marker in Text1 and put a message in the status bar.
    if (expected == failed) {
        QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), previous);
        QVERIFY(!screen->statusBar()->currentMessage().isEmpty());
    } else {
        QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), expected);
        // Boxes read whole leave nothing to say; the others are the hints' own test.
        const bool allNumbers =
            std::all_of(inputs.cbegin(), inputs.cend(),
                        [](const QString& text) { return norq::strictNumber(text).has_value(); });
        if (allNumbers)
            QCOMPARE(screen->statusBar()->currentMessage(), QString());
    }
    // The fixture's surprises must be empty; any that are found are joined, one per line, into the
    // failure message.
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// Every text is compared exactly, trailing blanks included, as in "Beat Frequency " and speed's
// "Calculate "; calculate defaults to "Calculate".
void CalculatorScreensTest::everyCalculatorShowsItsExactTexts_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("calculate");
    auto row = [](const char* form, const char* title, const char* heading, const char* back,
                  const char* calculate = "Calculate") {
        QTest::newRow(form) << QString::fromUtf8(form) << QString::fromUtf8(title)
                            << QString::fromUtf8(heading) << QString::fromUtf8(back)
                            << QString::fromUtf8(calculate);
    };
    row("BeatFrequency", "Beat Frequency ", "f = f1 - f2", "&Back");
    row("AngularMomemtum", "Angular Momentum ", "M = Iw , or M= I x W", "&Back");
    row("DeBroglieWavelength", "De Broglie Wavelength ", "λ = h/mv", "&Back");
    row("Centripetal", "Centripetal acceleration ", "a = v²/r", "&Back");
    row("ElectricMagneticField",
        "Electric field and magnetic field relationship for an electromagnetic wave ", "E = cB",
        "&Back");
    row("newtonsecondlaw", "Newton's Second Law (Force) ", "F = ma", "&Back");
    row("springconstant", "Spring Constant ", "k = F/x", "&Back");
    row("Stress", "Stress ", "Stress = F/A", "&Back");
    row("torque", "Torque on a current loop", "τ = m X b", "&Back");
    row("Voltage", "Voltage Equation ", "V = IR", "&Back");
    row("Zurich", "Zurich Sunspot Number ", "R =  k(f + 10g)", "&Back");
    row("massenergy", "Einstein's relativistic mass-energy relation", "E = mc²", "&Back");
    row("Schwarzschild", "Schwarzschild Black Hole Radius", "rs = 2Gm/c²", "&Back To Physics Main");
    row("ElectricFieldAcceleration", "Acceleration of a particle in an electric field", "a = qE/m",
        "&Back");
    row("rectangle", "Area of a rectangle", "A = lw", "&Back To List of Math Equations");
    row("parallelogram", "Area of a parallelogram", "A = bh", "&Back To List of Math Equations");
    row("circle2", "Area of a circle ", "A = π(pi) r²", "&Back To List of Math Equations");
    row("triangle", "Area of a triangle ", "A = 1/2b*h", "&Back To List of Math Equations");
    row("cuboid", "Volume of a cuboid ", "V = lhw", "&Back To List of Math Equations");
    row("prism", "Volume of a prism", "V = Bh", "&Back To List of Math Equations");
    row("speed", "Speed of Light to Wavelength and Frequency Relationship ", "c = λ v",
        "&Back to List of Chemical Equations", "Calculate ");
    row("Linear", "Linear Momentum", "p = mv", "&Back To List of Chemical Equations");
    row("Electric", "Electric Current", "I = q/t", "&Back To List of Chemical Equations");
    row("density", "Density of a Material ", "D = m/v", "&Back To List of Chemical Equations");
    row("charles", "Charles' Law", "V/t = K", "&Back To List of Chemical Equations");
    row("Adibiatic", "Adibiatic change", "PV = k", "&Back To List of Chemical Equations");
    row("moles", "Number of Moles", "n = m/M", "&Back To List of Chemical Equations");
    row("temp", "Temperature in Kelvin from Degrees Celsius Conversion ",
        "K = (degrees celcius) + 273", "&Back To List of Chemical Equations");
}

void CalculatorScreensTest::everyCalculatorShowsItsExactTexts() {
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, back);
    QFETCH(QString, calculate);
    ShellFixture shell;
    Screen* screen = open(shell, form);
    QCOMPARE(screen->windowTitle(), title);
    // The heading widget carries its formula text as its accessible name.
    QCOMPARE(control<QWidget>(screen, QStringLiteral("Heading"))->accessibleName(), heading);
    QCOMPARE(control<QPushButton>(screen, QStringLiteral("Command1"))->text(), back);
    // density's calculate button is Command3; every other form's is Command2.
    const QString calculateName =
        form == u"density" ? QStringLiteral("Command3") : QStringLiteral("Command2");
    QCOMPARE(control<QPushButton>(screen, calculateName)->text(), calculate);
    QCOMPARE(norq::testing::menuEntry(screen, QStringLiteral("mnuExit"))->text(),
             QStringLiteral("&Exit"));
    // The 28 rows name 28 forms, so this count, checked in each row, ties the table to
    // calculatorDefinitions.
    QCOMPARE(int(norq::calculatorDefinitions().size()), 28);
}

// Each row gives a form, its inputs in box-name order and the expected lblWorked text, either
// "result = symbols = values = value unit" or ending in ": reason" on failure.
void CalculatorScreensTest::theWorkedLineShowsTheValuesAsRead_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs"); // for the screen's input boxes in name order
    QTest::addColumn<QString>("worked");
    auto row = [](const char* name, const char* form, const QStringList& inputs,
                  const char* worked) {
        QTest::newRow(name) << QString::fromLatin1(form) << inputs << QString::fromUtf8(worked);
    };
    // Text2 is r and Text3 is v: 12² / 3 = 144 / 3 = 48.
    row("physics quotient of a square", "Centripetal", {"3", "12"},
        "a = v² / r = 12² / 3 = 48 m/s²");
    row("physics division by zero", "Centripetal", {"0", "12"},
        "a = v² / r = 12² / 0: division by zero");
    // "2,5" is read as 2, and the worked line shows 2, not what was typed.
    row("physics product with a misread value", "newtonsecondlaw", {"2,5", "4"},
        "F = m × a = 2 × 4 = 8 N");
    // The formula uses the minus sign "−", while the negative result keeps a hyphen: -4.
    row("physics negative value", "BeatFrequency", {"436", "440"},
        "f = f1 − f2 = 436 − 440 = -4 Hz");
    // A strictly read box that fails is quoted as typed and named by its symbol.
    row("physics strict box", "DeBroglieWavelength", {"6", "2kg", "3"},
        "λ = h / (m × v) = 6 / (“2kg” × 3): m is not a number");
    // 2 × G × m is beyond a double before the division by c², so the reason names that inner step.
    row("physics inner step fails", "Schwarzschild", {"1E300", "1E300", "2"},
        "rs = 2 × G × m / c² = 2 × 1E+300 × 1E+300 / 2²: too large in 2 × G × m");
    // Forms without a unit end on the bare value.
    row("physics without units", "Zurich", {"2", "3", "4"},
        "R = k × (f + 10 × g) = 2 × (3 + 10 × 4) = 86");
    row("math circle writes π", "circle2", {"10"}, "A = π × r² = π × 10² = 314.159265358979");
    row("math triangle", "triangle", {"3", "5"}, "A = ½ × b × h = ½ × 3 × 5 = 7.5");
    // 1E+200 × 1E+200 is 1E400, beyond a double.
    row("math overflow", "cuboid", {"1E200", "1E200", "1"},
        "V = l × h × w = 1E+200 × 1E+200 × 1: too large");
    // The result is written in full with its three-digit exponent, and 1E-8 is written with a
    // two-digit one, 1E-08.
    row("long negative exponent in full", "rectangle", {"-1.23456789012346E-300", "1E-8"},
        "A = l × w = -1.23456789012346E-300 × 1E-08 = -1.23456789012346E-308");
    row("chemistry moles", "moles", {"18", "9"}, "n = m / M = 18 / 9 = 2 mol");
    row("chemistry temperature", "temp", {"-273"}, "K = t + 273 = -273 + 273 = 0 K");
    // K = V / t with 0 / 0 has no defined result.
    row("chemistry zero by zero", "charles", {"0", "0"}, "K = V / t = 0 / 0: undefined result");
}

void CalculatorScreensTest::theWorkedLineShowsTheValuesAsRead() {
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, worked);
    ShellFixture shell;
    Screen* screen = calculateWith(shell, form, inputs);

    // The worked line is a QLabel whose accessible name repeats its text and which the keyboard
    // can select.
    auto* line = control<QLabel>(screen, QStringLiteral("lblWorked"));
    QCOMPARE(line->text(), worked);
    QCOMPARE(line->accessibleName(), worked);
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // A failure leaves the result box as it was.
    if (worked.contains(u':'))
        QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), previous);
}

// Columns: form, inputs in box-name order, the expected Text1 text and the expected status
// message.
void CalculatorScreensTest::aBoxReadInPartIsNamedInTheStatusBar_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs"); // for the screen's input boxes in name order
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("status");
    auto row = [](const char* name, const char* form, const QStringList& inputs, const char* result,
                  const char* status) {
        QTest::newRow(name) << QString::fromLatin1(form) << inputs << QString::fromUtf8(result)
                            << QString::fromUtf8(status);
    };
    // m = "2,5" is read as 2, so F = 2 × 4 = 8, and the status bar shows the decimal hint.
    row("decimal comma", "newtonsecondlaw", {"2,5", "4"}, "8",
        "Read 2 from “2,5”: write decimals with a point");
    row("unit after the number", "newtonsecondlaw", {"12kg", "2"}, "24", "Read 12 from “12kg”");
    // An empty l counts as 0: 0 × 3 = 0.
    row("empty box", "rectangle", {"", "3"}, "0", "An empty box counts as 0");
    // Centripetal's focus order is v (Text3), then r (Text2).
    row("first in focus order", "Centripetal", {"3 m", "6,0"}, "12",
        "Read 6 from “6,0”: write decimals with a point");
    // "10 N" is read as 10 and the empty x as 0. The division by zero is a failure, so its message
    // replaces the hint and Text1 keeps the marker.
    row("a failure wins", "springconstant", {"10 N", ""}, previous.toUtf8().constData(),
        "Cannot divide by zero: the divisor is 0.");
    // g is read strictly, so its own message shows rather than a hint.
    row("strict boxes keep their message", "Zurich", {"2", "3", "4 groups"},
        previous.toUtf8().constData(), "Type a number into the g box.");
}

void CalculatorScreensTest::aBoxReadInPartIsNamedInTheStatusBar() {
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    QFETCH(QString, status);
    ShellFixture shell;
    Screen* screen = calculateWith(shell, form, inputs);
    QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), result);
    QCOMPARE(screen->statusBar()->currentMessage(), status);
}

// 0 keeps the screen's font; 14 enlarges it to 14 pt.
void CalculatorScreensTest::theLongestResultShowsWholeInEveryOutputBox_data() {
    QTest::addColumn<int>("pointSize");
    QTest::newRow("default font") << 0;
    QTest::newRow("14 pt") << 14;
}

void CalculatorScreensTest::theLongestResultShowsWholeInEveryOutputBox() {
    QFETCH(int, pointSize);
    // The longest text numberToText writes, minus sign and three-digit exponent included.
    const QString longest = norq::numberToText(-1.23456789012346E-308);
    QCOMPARE(longest, QStringLiteral("-1.23456789012346E-308"));
    // hidden collects one line for each form whose Text1 cannot show the whole text.
    QStringList hidden;
    for (const auto& definition : norq::calculatorDefinitions()) {
        // A fresh fixture for each form keeps font changes from carrying over.
        ShellFixture shell;
        Screen* screen = open(shell, definition.formName);
        if (pointSize > 0) {
            QFont larger = screen->font();
            larger.setPointSize(pointSize);
            screen->setFont(larger);
        }
        QLineEdit* result = box(screen, QStringLiteral("Text1"));
        result->setText(longest);
        // processEvents lets the new text and font take effect before the cursor positions are
        // measured.
        QCoreApplication::processEvents();
        // The cursor at the start and at the end lie a whole text apart only where nothing
        // was scrolled out of sight.
        const auto cursorAt = [result](int position) {
            result->setCursorPosition(position);
            // QLineEdit scrolls to its cursor as it paints.
            result->repaint();
            // ImCursorRectangle gives the cursor's rectangle in the box's coordinates, and the x
            // of its centre is taken as the cursor position.
            return result->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const int start = cursorAt(0);
        const int end = cursorAt(int(longest.size()));
        // needed is the width of the text in the box's current font.
        const int needed = result->fontMetrics().horizontalAdvance(longest);
        // The span between the cursors may fall one pixel short of the text's width, and both
        // cursors must lie within the box; otherwise the form is listed with its measures.
        if (end - start < needed - 1 || start < 0 || end > result->width())
            hidden << QStringLiteral("%1: %2 px of %3 px shown in a box %4 px wide")
                          .arg(definition.formName)
                          .arg(end - start)
                          .arg(needed)
                          .arg(result->width());
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u'\n')));
}

// Each expectation gives a form, a box, its accessible name (the quantity's symbol) and its
// accessible description, "symbol — quantity, in unit".
void CalculatorScreensTest::boxesAreNamedAfterTheirQuantities() {
    const struct {
        const char* form;
        const char* box;
        const char* name;
        const char* description;
    } expectations[] = {
        {"newtonsecondlaw", "Text2", "m", "m — mass, in kg"},
        {"newtonsecondlaw", "Text1", "F", "F — force, in N"},
        {"BeatFrequency", "Text2", "f1", "f1 — first frequency, in Hz"},
        {"speed", "Text2", "λ", "λ — wavelength, in m"},
        {"DeBroglieWavelength", "Text1", "λ", "λ — wavelength, in m"},
        {"Schwarzschild", "Text1", "rs", "rs — Schwarzschild radius, in m"},
        {"moles", "Text3", "M", "M — molar mass, in g/mol"},
        {"temp", "Text2", "t", "t — temperature, in °C"},
        {"temp", "Text1", "K", "K — temperature, in K"},
        // Counts and the math shapes have no unit of their own.
        {"Zurich", "Text4", "g", "g — number of sunspot groups"},
        {"circle2", "Text3", "r", "r — radius"},
        {"circle2", "Text1", "A", "A — area"},
    };
    for (const auto& expected : expectations) {
        ShellFixture shell;
        Screen* screen = open(shell, QString::fromLatin1(expected.form));
        QLineEdit* named = box(screen, QString::fromLatin1(expected.box));
        QCOMPARE(named->accessibleName(), QString::fromUtf8(expected.name));
        QCOMPARE(named->accessibleDescription(), QString::fromUtf8(expected.description));
        // Input boxes also show the description as their tooltip; Text1's tooltip is not checked.
        if (QString::fromLatin1(expected.box) != u"Text1")
            QCOMPARE(named->toolTip(), QString::fromUtf8(expected.description));
    }
    // The Schwarzschild screen explains its symbols.
    ShellFixture shell;
    Screen* schwarzschild = open(shell, QStringLiteral("Schwarzschild"));
    // Frame1's title is read from its "title" property.
    QCOMPARE(
        control<QWidget>(schwarzschild, QStringLiteral("Frame1"))->property("title").toString(),
        QStringLiteral("Terms of Reference"));
}

// Typing 2, 3 and 4 gives V = 2 × 3 × 4 = 24. Text1 is cleared before each Return, so the Return
// in each box must compute the result again.
void CalculatorScreensTest::enterInAnInputBoxCalculates() {
    ShellFixture shell;
    Screen* screen = open(shell, QStringLiteral("cuboid"));
    QTest::keyClicks(box(screen, QStringLiteral("Text2")), QStringLiteral("2"));
    QTest::keyClicks(box(screen, QStringLiteral("Text3")), QStringLiteral("3"));
    QTest::keyClicks(box(screen, QStringLiteral("Text4")), QStringLiteral("4"));
    for (const char* input : {"Text2", "Text3", "Text4"}) {
        box(screen, QStringLiteral("Text1"))->clear();
        QTest::keyClick(box(screen, QString::fromLatin1(input)), Qt::Key_Return);
        QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), QStringLiteral("24"));
    }
}

// Text typed into the result box does not stop Calculate: with empty inputs, 0 × 0 = 0 replaces
// "my guess".
void CalculatorScreensTest::typedOutputIsReplacedByTheNextResult() {
    ShellFixture shell;
    Screen* screen = open(shell, QStringLiteral("rectangle"));
    QTest::keyClicks(box(screen, QStringLiteral("Text1")), QStringLiteral("my guess"));
    QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), QStringLiteral("0"));
}

// With g empty, Zurich reports in the status bar and opens no message box; filling g gives 86 and
// clears the status message.
void CalculatorScreensTest::aFailureSaysWhyWithoutTouchingTheOutput() {
    ShellFixture shell;
    Screen* screen = open(shell, QStringLiteral("Zurich"));
    box(screen, QStringLiteral("Text2"))->setText(QStringLiteral("2"));
    box(screen, QStringLiteral("Text3"))->setText(QStringLiteral("3"));
    QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(screen->statusBar()->currentMessage(),
             QStringLiteral("Type a number into the g box."));
    QVERIFY(shell.services().messageBoxes().empty());

    box(screen, QStringLiteral("Text4"))->setText(QStringLiteral("4"));
    QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(box(screen, QStringLiteral("Text1"))->text(), QStringLiteral("86"));
    QCOMPARE(screen->statusBar()->currentMessage(), QString());

    // A second calculator opened in the same shell reports its division by zero in its own status
    // bar.
    Screen* spring = open(shell, QStringLiteral("springconstant"));
    box(spring, QStringLiteral("Text2"))->setText(QStringLiteral("10"));
    box(spring, QStringLiteral("Text3"))->setText(QStringLiteral("0"));
    QTest::mouseClick(control<QPushButton>(spring, QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(spring->statusBar()->currentMessage().contains(QStringLiteral("divide by zero")));
}

// On the Math screen, Command5 opens the triangle screen.
void CalculatorScreensTest::backAndReturnKeepInputsAndResult() {
    ShellFixture shell;
    norq::registerCalculatorScreens(shell.catalogue());
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("Math"));
    QTest::mouseClick(control<QPushButton>(catalogue.loadedScreen(QStringLiteral("Math")),
                                           QStringLiteral("Command5")),
                      Qt::LeftButton);
    Screen* triangle = catalogue.loadedScreen(QStringLiteral("triangle"));
    QVERIFY(triangle && triangle->isVisible());
    box(triangle, QStringLiteral("Text2"))->setText(QStringLiteral("3"));
    box(triangle, QStringLiteral("Text3"))->setText(QStringLiteral("5"));
    QTest::mouseClick(control<QPushButton>(triangle, QStringLiteral("Command2")), Qt::LeftButton);

    // Back (Command1) hides the triangle screen and shows Math again. Opening it again gives the
    // same screen object, so the inputs 3 and 5 and the result ½ × 3 × 5 = 7.5 are still there.
    QTest::mouseClick(control<QPushButton>(triangle, QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!triangle->isVisible());
    QVERIFY(catalogue.loadedScreen(QStringLiteral("Math"))->isVisible());
    QTest::mouseClick(control<QPushButton>(catalogue.loadedScreen(QStringLiteral("Math")),
                                           QStringLiteral("Command5")),
                      Qt::LeftButton);
    QCOMPARE(catalogue.loadedScreen(QStringLiteral("triangle")), triangle);
    QCOMPARE(box(triangle, QStringLiteral("Text2"))->text(), QStringLiteral("3"));
    QCOMPARE(box(triangle, QStringLiteral("Text3"))->text(), QStringLiteral("5"));
    QCOMPARE(box(triangle, QStringLiteral("Text1"))->text(), QStringLiteral("7.5"));
}

void CalculatorScreensTest::exitAndReturnShowEmptyBoxes() {
    // Exit unloads every calculator, those whose Exit was left open included.
    for (const char* form :
         {"newtonsecondlaw", "AngularMomemtum", "springconstant", "Linear", "prism"}) {
        ShellFixture shell;
        norq::registerCalculatorScreens(shell.catalogue());
        auto& catalogue = shell.catalogue();
        // The home screen is shown first, then the form. Exit from the form must unload it, and
        // showing it again loads a fresh screen whose Text2 is empty, not 5.
        catalogue.show(QStringLiteral("frmHomeworkMain"));
        catalogue.show(QString::fromLatin1(form));
        Screen* screen = catalogue.loadedScreen(QString::fromLatin1(form));
        box(screen, QStringLiteral("Text2"))->setText(QStringLiteral("5"));
        QVERIFY(chooseMenu(screen, QStringLiteral("mnuExit")));
        QVERIFY2(!catalogue.isLoaded(QString::fromLatin1(form)), form);
        catalogue.show(QString::fromLatin1(form));
        QCOMPARE(
            box(catalogue.loadedScreen(QString::fromLatin1(form)), QStringLiteral("Text2"))->text(),
            QString());
    }
}

// QTEST_MAIN makes a QApplication, which these tests need because they create widgets.
QTEST_MAIN(CalculatorScreensTest)
#include "tst_calculatorscreens.moc"
