/*
 * Tests the Weightcompound screen, which computes an element's weight in a compound sample as
 * element molar mass (Text1) over compound molar mass (Text2) times sample weight (Text3), with
 * the result in Text4. The WeightCompound fixture registers the chemistry screens, shows
 * frmChemistry and clicks its Command4 to load the screen, then offers helpers to fill the three
 * inputs, click Calculate (Command2), read the status bar and place widgets in screen coordinates.
 * Tests check results and error messages for edge inputs, Enter as a calculate key, Back and
 * reopening, Exit, the exact texts, the layout, and the tab order and accessible names.
 */
#include "chemistry/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

// Marker for the expected column: when a row carries it, Text4 must still hold the "previous
// result" set before calculating.
const QString unchanged = QStringLiteral("<unchanged>");
// Expected after any input that gives the compound a molar mass of 0, whether empty, zero or not a
// number.
const QString divideByZero =
    QStringLiteral("Cannot divide by zero: the molar mass of the compound is 0.");

// The chemistry main screen with Weightcompound opened from it, as a student gets there.
struct WeightCompound {
    ShellFixture shell;
    Screen* main = nullptr;
    Screen* screen = nullptr;

    WeightCompound() {
        norq::registerChemistryScreens(shell.catalogue());
        shell.catalogue().show(QStringLiteral("frmChemistry"));
        // main is stored before openFromMain, which clicks a button on it.
        main = shell.catalogue().loadedScreen(QStringLiteral("frmChemistry"));
        openFromMain();
    }
    // May be called again after Back; screen is then looked up anew so a test can check it is the
    // same object as before.
    void openFromMain() {
        QTest::mouseClick(control<QPushButton>(main, QStringLiteral("Command4")), Qt::LeftButton);
        screen = shell.catalogue().loadedScreen(QStringLiteral("Weightcompound"));
    }
    QLineEdit* box(const char* name) const {
        return control<QLineEdit>(screen, QString::fromLatin1(name));
    }
    QWidget* widget(const char* name) const {
        return control<QWidget>(screen, QString::fromLatin1(name));
    }
    // setText sends no key events, so filling the boxes never triggers the Enter handling.
    void fill(const QString& element, const QString& compound, const QString& sample) const {
        box("Text1")->setText(element);
        box("Text2")->setText(compound);
        box("Text3")->setText(sample);
    }
    void calculate() const {
        QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("Command2")), Qt::LeftButton);
    }
    QString message() const { return screen->statusBar()->currentMessage(); }
    // mapTo gives each widget's place in the screen's own coordinates, so widgets inside different
    // group boxes can be compared; geometry() would be relative to each parent.
    QRect placeOf(const char* name) const {
        QWidget* found = widget(name);
        return {found->mapTo(screen, QPoint(0, 0)), found->size()};
    }
};

} // namespace

class WeightCompoundTest : public QObject {
    Q_OBJECT
private slots:
    void calculatesTheElementsShareOfTheSample_data();
    void calculatesTheElementsShareOfTheSample();
    void enterInAnInputCalculatesOverTypedResult();
    void backAndReturnKeepValuesAndResult();
    void exitUnloadsWithoutAQuestion();
    void showsItsExactTexts();
    void readsAsAWorkedExampleAndAFractionToFillIn();
    void tabOrderAndAccessibleNames();
};

void WeightCompoundTest::calculatesTheElementsShareOfTheSample_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("compound");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("expected"); // Text4 afterwards
    QTest::addColumn<QString>("message");  // the status bar afterwards
    auto row = [](const char* name, const char* element, const char* compound, const char* sample,
                  const QString& expected, const QString& message = QString()) {
        // message defaults to an empty string, so a successful row expects the status bar to be
        // cleared.
        QTest::newRow(name) << QString::fromLatin1(element) << QString::fromLatin1(compound)
                            << QString::fromLatin1(sample) << expected << message;
    };
    // 12.01 / 44.01 * 10.35 written with 15 significant digits.
    const QString carbonInCo2 = QStringLiteral("2.82443762781186");
    row("carbon in CO2", "12.01", "44.01", "10.35", carbonInCo2);
    // Units and blanks around the numbers are ignored, so these rows give the same result.
    row("sample with its unit", "12.01", "44.01", "10.35mg", carbonInCo2);
    row("boxes with units and blanks", " 12.01 g/mol", "44.01g/mol", "10.35 mg", carbonInCo2);
    // 44.01 / 44.01 is 1, so the result is the sample itself, written as "10.35" without trailing
    // zeros.
    row("the whole compound", "44.01", "44.01", "10.35", QStringLiteral("10.35"));
    // An empty element mass or sample counts as 0, and the result is "0".
    row("empty element mass", "", "44.01", "10.35", QStringLiteral("0"));
    row("empty sample", "12.01", "44.01", "", QStringLiteral("0"));
    row("empty compound mass", "12.01", "", "10.35", unchanged, divideByZero);
    row("zero compound mass", "12.01", "0", "10.35", unchanged, divideByZero);
    row("compound mass not a number", "12.01", "CO2", "10.35", unchanged, divideByZero);
    // With both masses empty the message differs from the plain divide-by-zero one.
    row("0 over 0", "", "", "10.35", unchanged,
        QStringLiteral("Cannot divide 0 by 0: both molar masses count as 0."));
    // 1E300 / 1E-300 is 1E600 and times 1E300 would be 1E900, past the range of a double, so Text4
    // is kept and the status explains why.
    row("overflow", "1E300", "1E-300", "1E300", unchanged,
        QStringLiteral("The result is too large to calculate."));
}

void WeightCompoundTest::calculatesTheElementsShareOfTheSample() {
    QFETCH(QString, element);
    QFETCH(QString, compound);
    QFETCH(QString, sample);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    WeightCompound weight;
    // Text4 and the status bar start with earlier values, so each row shows whether Calculate
    // overwrites them or leaves them.
    weight.box("Text4")->setText(QStringLiteral("previous result"));
    weight.screen->statusBar()->showMessage(QStringLiteral("an earlier problem"));
    weight.fill(element, compound, sample);

    weight.calculate();
    QCOMPARE(weight.box("Text4")->text(),
             expected == unchanged ? QStringLiteral("previous result") : expected);
    QCOMPARE(weight.message(), message);
    QVERIFY(weight.shell.services().messageBoxes().empty());
    // The shell's surprises list must stay empty; its entries are joined into the failure text.
    QVERIFY2(weight.shell.surprises().isEmpty(), qPrintable(weight.shell.surprises().join(u'\n')));
}

void WeightCompoundTest::enterInAnInputCalculatesOverTypedResult() {
    WeightCompound weight;
    // keyClicks types each value as key events, unlike fill.
    QTest::keyClicks(weight.box("Text1"), QStringLiteral("12.01"));
    QTest::keyClicks(weight.box("Text2"), QStringLiteral("44.01"));
    QTest::keyClicks(weight.box("Text3"), QStringLiteral("10.35"));
    // For each input box, a guess typed into Text4 must be replaced by the calculated result when
    // Return is pressed in that box.
    for (const char* input : {"Text1", "Text2", "Text3"}) {
        weight.box("Text4")->clear();
        QTest::keyClicks(weight.box("Text4"), QStringLiteral("my guess"));
        QTest::keyClick(weight.box(input), Qt::Key_Return);
        QCOMPARE(weight.box("Text4")->text(), QStringLiteral("2.82443762781186"));
    }
    // Enter in the result box itself does nothing.
    QTest::keyClicks(weight.box("Text4"), QStringLiteral("?"));
    QTest::keyClick(weight.box("Text4"), Qt::Key_Return);
    QCOMPARE(weight.box("Text4")->text(), QStringLiteral("2.82443762781186?"));
}

// Values 32.06 / 98.07 times 5 give 1.63454675231977. Back must hide this screen and show the main
// one while Weightcompound stays loaded.
void WeightCompoundTest::backAndReturnKeepValuesAndResult() {
    WeightCompound weight;
    Screen* first = weight.screen;
    QVERIFY(first->isVisible());
    QVERIFY(!weight.main->isVisible());
    weight.fill(QStringLiteral("32.06"), QStringLiteral("98.07"), QStringLiteral("5"));
    weight.calculate();
    const QString result = weight.box("Text4")->text();
    QCOMPARE(result, QStringLiteral("1.63454675231977"));

    QTest::mouseClick(control<QPushButton>(first, QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(weight.main->isVisible());
    QVERIFY(!first->isVisible());
    QVERIFY(weight.shell.catalogue().isLoaded(QStringLiteral("Weightcompound")));

    // Reopening from the main screen must return the same object with all four boxes as they were.
    weight.openFromMain();
    QCOMPARE(weight.screen, first);
    QVERIFY(first->isVisible());
    QCOMPARE(weight.box("Text1")->text(), QStringLiteral("32.06"));
    QCOMPARE(weight.box("Text2")->text(), QStringLiteral("98.07"));
    QCOMPARE(weight.box("Text3")->text(), QStringLiteral("5"));
    QCOMPARE(weight.box("Text4")->text(), result);
}

void WeightCompoundTest::exitUnloadsWithoutAQuestion() {
    WeightCompound weight;
    // Another window stays open, so the program goes on after this screen is unloaded.
    weight.shell.registerPlainScreen(QStringLiteral("Other"));
    weight.shell.catalogue().show(QStringLiteral("Other"));
    weight.fill(QStringLiteral("12.01"), QStringLiteral("44.01"), QStringLiteral("10.35"));
    weight.calculate();

    // Exit must unload the screen without a message box; frmChemistry stays loaded but hidden.
    QVERIFY(chooseMenu(weight.screen, QStringLiteral("mnuExit")));
    auto& catalogue = weight.shell.catalogue();
    QVERIFY(!catalogue.isLoaded(QStringLiteral("Weightcompound")));
    QVERIFY(weight.shell.services().messageBoxes().empty());
    QVERIFY(catalogue.isLoaded(QStringLiteral("frmChemistry")));
    QVERIFY(!weight.main->isVisible());

    // Shown again after unloading, the screen starts with all four boxes empty.
    catalogue.show(QStringLiteral("Weightcompound"));
    weight.screen = catalogue.loadedScreen(QStringLiteral("Weightcompound"));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(weight.box(name)->text(), QString());
    QVERIFY2(weight.shell.surprises().isEmpty(), qPrintable(weight.shell.surprises().join(u'\n')));
}

// Labels, frame titles, button captions, empty boxes and the menu are compared exactly.
void WeightCompoundTest::showsItsExactTexts() {
    WeightCompound weight;
    QCOMPARE(weight.screen->windowTitle(),
             QStringLiteral("Norq Chemistry Helper - Finding Weights of Elements in Compounds"));
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"Label1", "Say if you had a compounds like CO2 and you wanted to know what weight of that "
                   "compound contained carbon (C). It is very easy to figure it out, as for other "
                   "compounds too."},
        {"Label2", "Find out what quantity of the CO2 you had, for example = 10.35mg of CO2.  To "
                   "find out how much of it is C, you should get C molar mass (12.01) and molar "
                   "mass of CO2."},
        {"Label3", "Put the numbers in  an equation like so..."},
        {"Label4", "Weight of C in compound  ="},
        {"Label5", "12.01 (molar mass of C)"},
        {"Label6", "44.01 (molar mass of CO2)"},
        {"Label7", " X 10.35mg of CO2"},
        {"Label8", "= 2.824 mg C"},
        {"Label10", "OR Enter The Values Below, And Let The Program Do It :)"},
        {"Label11", "Weight of chemical  in compound  ="},
    };
    for (const auto& label : labels) {
        auto* shown = control<QLabel>(weight.screen, QString::fromLatin1(label.name));
        QVERIFY2(shown, label.name);
        QCOMPARE(shown->text(), QString::fromLatin1(label.text));
        // Plain text format, so any markup-like characters in the texts are shown as typed.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
    QCOMPARE(control<QGroupBox>(weight.screen, QStringLiteral("Frame1"))->title(),
             QStringLiteral("Introduction"));
    QCOMPARE(control<QGroupBox>(weight.screen, QStringLiteral("Frame2"))->title(),
             QStringLiteral("Solution"));
    QVERIFY(control<QGroupBox>(weight.screen, QStringLiteral("Frame1"))
                ->isAncestorOf(weight.widget("Label1")));
    QVERIFY(control<QGroupBox>(weight.screen, QStringLiteral("Frame2"))
                ->isAncestorOf(weight.widget("Label2")));
    QCOMPARE(control<QPushButton>(weight.screen, QStringLiteral("Command1"))->text(),
             QStringLiteral("&Back To Main"));
    QCOMPARE(control<QPushButton>(weight.screen, QStringLiteral("Command2"))->text(),
             QStringLiteral("Calculate"));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(weight.box(name)->text(), QString());

    // Exit is the only menu command, straight on the menu bar.
    const QList<QAction*> menu = weight.screen->menuBar()->actions();
    // One action on the bar, and it has no submenu, so choosing it runs Exit at once.
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.first()->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(menu.first()->text(), QStringLiteral("Exit"));
    QVERIFY(!menu.first()->menu());
}

void WeightCompoundTest::readsAsAWorkedExampleAndAFractionToFillIn() {
    WeightCompound weight;
    auto centreY = [&weight](const char* name) { return weight.placeOf(name).center().y(); };
    auto leftOf = [&weight](const char* left, const char* right) {
        return weight.placeOf(left).right() < weight.placeOf(right).left();
    };
    // Both helpers use strict comparisons, so touching edges fail: the two widgets must not
    // overlap or share a pixel row or column.
    auto above = [&weight](const char* top, const char* bottom) {
        return weight.placeOf(top).bottom() < weight.placeOf(bottom).top();
    };

    // Back sits at the top right, above everything else.
    QVERIFY(weight.placeOf("Command1").left() > weight.screen->width() / 2);
    QVERIFY(above("Command1", "Frame1"));
    QVERIFY(above("Frame1", "Frame2"));
    QVERIFY(above("Frame2", "Label3"));
    QVERIFY(above("Label3", "Label5"));
    QVERIFY(above("Label6", "Label10"));
    QVERIFY(above("Label10", "Text1"));
    QVERIFY(above("Text2", "Command2"));

    // The worked example: Label5 over Label6, with the rest on the line of the bar.
    QVERIFY(above("Label5", "Label6"));
    QVERIFY(leftOf("Label4", "Label5") && leftOf("Label4", "Label6"));
    QVERIFY(leftOf("Label5", "Label7") && leftOf("Label6", "Label7"));
    QVERIFY(leftOf("Label7", "Label8"));
    // The bar's line is taken midway between Label5's bottom and Label6's top: with 100 and 110 it
    // is 105, and Label4, Label7 and Label8 must centre between 101 and 109.
    const int exampleBar = (weight.placeOf("Label5").bottom() + weight.placeOf("Label6").top()) / 2;
    for (const char* name : {"Label4", "Label7", "Label8"})
        QVERIFY2(qAbs(centreY(name) - exampleBar) <= 4, name);

    // The input line: Text1 over the bar Line1 over Text2, then times Text3 equals Text4.
    QVERIFY(above("Text1", "Line1"));
    QVERIFY(above("Line1", "Text2"));
    QVERIFY(weight.placeOf("Line1").width() >= weight.placeOf("Text1").width());
    const char* leftToRight[] = {"Label11", "Text1", "Line2", "Text3", "Line4", "Text4"};
    // Checks each neighbouring pair of leftToRight, five pairs for six names.
    for (int i = 1; i < 6; ++i)
        QVERIFY2(leftOf(leftToRight[i - 1], leftToRight[i]), leftToRight[i]);
    // The rest of the input line must centre within 4 pixels of the Line1 bar, like the worked
    // example's line.
    for (const char* name : {"Label11", "Line2", "Text3", "Line4", "Text4"})
        QVERIFY2(qAbs(centreY(name) - centreY("Line1")) <= 4, name);
    // The signs between the boxes, and what a screen reader calls them.
    const struct {
        const char* name;
        const char* shown;
        const char* meaning;
    } signs[] = {{"Line2", "×", "times"}, {"Line4", "=", "equals"}};
    // Each sign shows its symbol, while its accessible name gives a screen reader the word.
    for (const auto& sign : signs) {
        auto* shown = control<QLabel>(weight.screen, QString::fromLatin1(sign.name));
        QVERIFY2(shown, sign.name);
        QCOMPARE(shown->text(), QString::fromUtf8(sign.shown));
        QCOMPARE(shown->accessibleName(), QString::fromLatin1(sign.meaning));
    }
    QCOMPARE(weight.widget("Line1")->accessibleName(), QStringLiteral("divided by"));
    // The student's "=" stands under the worked example's.
    QCOMPARE(weight.placeOf("Label11").right(), weight.placeOf("Label4").right());
}

void WeightCompoundTest::tabOrderAndAccessibleNames() {
    WeightCompound weight;
    // The window must be active before focus and Tab keys act on it.
    QVERIFY(QTest::qWaitForWindowActive(weight.screen));
    // Seven names and six Tab presses: after Command2 focus comes back to Command1, so the order
    // wraps around.
    const char* order[] = {"Command1", "Text1", "Text2", "Text3", "Text4", "Command2", "Command1"};
    weight.widget(order[0])->setFocus();
    for (int i = 1; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
    }

    const struct {
        const char* box;
        const char* name;
    } names[] = {
        {"Text1", "molar mass of the element"},
        {"Text2", "molar mass of the compound"},
        {"Text3", "weight of the compound sample"},
        {"Text4", "result"},
    };
    for (const auto& expected : names) {
        QLineEdit* box = weight.box(expected.box);
        QCOMPARE(box->accessibleName(), QString::fromLatin1(expected.name));
        // Each input's accessible description must be longer than its name, so the description
        // adds to the name.
        QVERIFY2(box->accessibleDescription().size() > box->accessibleName().size(), expected.box);
    }
}

QTEST_MAIN(WeightCompoundTest)
#include "tst_weightcompound.moc"
