/*
 * Drives the single-element molar mass screen, opened from the chemistry main screen's Command5
 * button. It runs over an element database that the test writes, holding only Fe and C. The
 * MolarMass helper fills the symbol and quantity boxes, clicks Calculate and returns the result
 * box's text. The tests pin down how the quantity is rounded or rejected and the status bar hints
 * for a symbol the database lacks. They also cover the failure message box when the database is
 * missing, the screen's exact captions, and how Return and Tab move through the form.
 */
#include "../elements/elementdatabase.h"
#include "chemistry/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using norq::MessageButtons;
using norq::MessageIcon;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

struct MolarMass {
    ShellFixture shell;
    Screen* screen = nullptr;

    // The database is written fresh with two elements, Fe at 55.845 and C at 12.011, so every
    // nonzero expected result is a multiple of one of these.
    explicit MolarMass(bool withDatabase = true) {
        if (withDatabase)
            norq::testing::writeElementDatabase(
                shell.programDirectory() + QStringLiteral("/Elements.mdb"),
                {{QStringLiteral("Fe"), 55.845}, {QStringLiteral("C"), 12.011}});
        norq::registerChemistryScreens(shell.catalogue());
        shell.catalogue().show(QStringLiteral("frmChemistry"));
        // Command5 on the main screen opens MolarMass.
        QTest::mouseClick(
            control<QPushButton>(shell.catalogue().loadedScreen(QStringLiteral("frmChemistry")),
                                 QStringLiteral("Command5")),
            Qt::LeftButton);
        screen = shell.catalogue().loadedScreen(QStringLiteral("MolarMass"));
    }
    QLineEdit* box(const char* name) const {
        return control<QLineEdit>(screen, QString::fromLatin1(name));
    }
    // Both boxes are filled with setText before the click. A rejected quantity leaves the result
    // box as it was, and that unchanged text is what comes back.
    QString calculate(const QString& symbol, const QString& quantity) {
        box("txtSymbol")->setText(symbol);
        box("txtMultiplyer")->setText(quantity);
        QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("cmdCalculate")),
                          Qt::LeftButton);
        return box("TextResult")->text();
    }
};

} // namespace

class MolarMassTest : public QObject {
    Q_OBJECT
private slots:
    void quantityTimesAtomicMass_data();
    void quantityTimesAtomicMass();
    void anUnknownSymbolGivesZeroAndTheStatusBarSaysWhy_data();
    void anUnknownSymbolGivesZeroAndTheStatusBarSaysWhy();
    void aMissingDatabaseShowsTheFailureBoxAndGivesZero();
    void theScreenShowsItsExactTextsAndKeepsItsValues();
    void enterInEitherBoxCalculatesAndFocusFollowsTheForm();
};

void MolarMassTest::quantityTimesAtomicMass_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("expected"); // the result box's text afterwards
    QTest::newRow("one atom") << "Fe"
                              << "1"
                              << "55.845";
    // Symbols match regardless of case: fe × 2 gives 2 × 55.845 = 111.69.
    QTest::newRow("letter case") << "fe"
                                 << "2"
                                 << "111.69";
    QTest::newRow("zero quantity") << "Fe"
                                   << "0"
                                   << "0";
    // A negative quantity is multiplied through: -2 × 12.011 = -24.022.
    QTest::newRow("negative quantity") << "C"
                                       << "-2"
                                       << "-24.022";
    // Fractional quantities round to a whole count, halves going to the even neighbour: 2.5
    // becomes 2 (24.022) and 3.5 becomes 4 (48.044).
    QTest::newRow("2.5 counts as 2") << "C"
                                     << "2.5"
                                     << "24.022";
    QTest::newRow("3.5 counts as 4") << "C"
                                     << "3.5"
                                     << "48.044";
    // A symbol the database lacks, an empty symbol or one containing a quote gives 0 rather than a
    // message box.
    QTest::newRow("unknown symbol") << "Zz"
                                    << "3"
                                    << "0";
    QTest::newRow("empty symbol") << ""
                                  << "3"
                                  << "0";
    QTest::newRow("symbol with a quote") << "Fe'"
                                         << "3"
                                         << "0";
    // Quantities out of range, empty or not a number leave the result box untouched, which the
    // preset text kept reveals.
    QTest::newRow("quantity out of range") << "Fe"
                                           << "40000"
                                           << "kept";
    QTest::newRow("empty quantity") << "Fe"
                                    << ""
                                    << "kept";
    QTest::newRow("quantity not a number") << "Fe"
                                           << "two"
                                           << "kept";
}

void MolarMassTest::quantityTimesAtomicMass() {
    QFETCH(QString, symbol);
    QFETCH(QString, quantity);
    QFETCH(QString, expected);
    MolarMass molar;
    // The preset text lets the rejected-quantity rows show that nothing was written.
    molar.box("TextResult")->setText(QStringLiteral("kept"));
    QCOMPARE(molar.calculate(symbol, quantity), expected);
    // Calculating again overwrites rather than appends.
    QCOMPARE(molar.calculate(symbol, quantity), expected);
    // No row, not even an unknown symbol or a rejected quantity, may raise a message box.
    QVERIFY(molar.shell.services().messageBoxes().empty());
}

void MolarMassTest::anUnknownSymbolGivesZeroAndTheStatusBarSaysWhy_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("hint");
    // When the typed text is an element's name, the hint names that element's symbol; otherwise it
    // only says no element has that symbol.
    QTest::newRow("an element's name") << "Iron"
                                       << "No element has the symbol “Iron”. Iron is Fe.";
    // The hint quotes the text exactly as typed, blanks and odd letter case kept, yet still finds
    // carbon by name.
    QTest::newRow("a name in another case, with blanks")
        << " cARBON "
        << "No element has the symbol “ cARBON ”. Carbon is C.";
    // Not in this screen's small database, and renamed since the table's buttons were drawn.
    QTest::newRow("a renamed element's name")
        << "copernicium"
        << "No element has the symbol “copernicium”. Copernicium is Cn.";
    // Text that is neither a symbol nor a whole name, including part of a name, gets no
    // suggestion.
    QTest::newRow("no element's name") << "Xx"
                                       << "No element has the symbol “Xx”.";
    QTest::newRow("part of a name") << "Iro"
                                    << "No element has the symbol “Iro”.";
    QTest::newRow("empty") << ""
                           << "No element has the symbol “”.";
    // A long text is quoted as its first 32 characters and an ellipsis, so 40 x's show as 32.
    QTest::newRow("a long text is cut")
        << QString(40, u'x') << "No element has the symbol “" + QString(32, u'x') + "…”.";
    // A known symbol, in any letter case, leaves the status bar blank.
    QTest::newRow("a known symbol needs no hint") << "fe"
                                                  << "";
}

void MolarMassTest::anUnknownSymbolGivesZeroAndTheStatusBarSaysWhy() {
    QFETCH(QString, symbol);
    QFETCH(QString, hint);
    MolarMass molar;
    // Quantity 3 is valid, so the symbol alone decides the outcome.
    const QString result = molar.calculate(symbol, QStringLiteral("3"));
    QCOMPARE(molar.screen->statusBar()->currentMessage(), hint);
    // Only rows with a hint are unknown symbols, so only those must give 0.
    if (!hint.isEmpty())
        QCOMPARE(result, QStringLiteral("0"));
    QVERIFY(molar.shell.services().messageBoxes().empty());
    // The next result that is not 0 for that reason takes the hint away.
    molar.calculate(QStringLiteral("C"), QStringLiteral("1"));
    QCOMPARE(molar.screen->statusBar()->currentMessage(), QString());
}

void MolarMassTest::aMissingDatabaseShowsTheFailureBoxAndGivesZero() {
    // Passing false means no database is written, so the lookup itself fails.
    MolarMass molar(false);
    QCOMPARE(molar.calculate(QStringLiteral("Fe"), QStringLiteral("3")), QStringLiteral("0"));
    const auto& boxes = molar.shell.services().messageBoxes();
    // Exactly one message box, with the fixed title, an Ok button and the Information icon.
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title,
             QStringLiteral("Error - Called from MolarMass Function - Extract_Mass"));
    QCOMPARE(boxes[0].buttons, MessageButtons::Ok);
    QCOMPARE(boxes[0].icon, MessageIcon::Information);
    // Only the shape of the text is fixed: a description, then a carriage return and line feed,
    // then a number.
    QVERIFY(boxes[0].text.startsWith(QStringLiteral("Description: ")));
    QVERIFY(boxes[0].text.contains(QStringLiteral("\r\nNumber: ")));
    // The box has said why; the status bar adds no guess about the symbol.
    QCOMPARE(molar.screen->statusBar()->currentMessage(), QString());
    // The failed lookup must not create the database file.
    QVERIFY(!QFile::exists(molar.shell.programDirectory() + QStringLiteral("/Elements.mdb")));

    // The lookup comes first, so its box shows even when the quantity then fails.
    molar.box("TextResult")->setText(QStringLiteral("kept"));
    // With an empty quantity the result keeps its text, yet the count of boxes rising to 2 shows
    // the failed lookup still reported.
    QCOMPARE(molar.calculate(QStringLiteral("Fe"), QString()), QStringLiteral("kept"));
    QCOMPARE(boxes.size(), std::size_t(2));
    // The failure box neither closes nor hides the screen.
    QVERIFY(molar.screen->isVisible());
}

void MolarMassTest::theScreenShowsItsExactTextsAndKeepsItsValues() {
    MolarMass molar;
    QCOMPARE(molar.screen->windowTitle(),
             QStringLiteral("Norq Chemistry Helper - Molar Mass Calculator"));
    // Captions are compared character for character, odd spacing and wording included.
    QCOMPARE(control<QLabel>(molar.screen, QStringLiteral("Label1"))->text(),
             QStringLiteral("Enter the element you wish to find the  mass for, or and enter the "
                            "quality you need  in the second textbox. The result will  go in the "
                            "Result box below."));
    QCOMPARE(control<QGroupBox>(molar.screen, QStringLiteral("Frame1"))->title(),
             QStringLiteral("Instructions"));
    QCOMPARE(control<QLabel>(molar.screen, QStringLiteral("Label2"))->text(),
             QStringLiteral("Element Name"));
    QCOMPARE(control<QLabel>(molar.screen, QStringLiteral("Label3"))->text(),
             QStringLiteral("Quantity"));
    QCOMPARE(control<QLabel>(molar.screen, QStringLiteral("lblMultiply"))->text(),
             QStringLiteral("x"));
    QCOMPARE(control<QGroupBox>(molar.screen, QStringLiteral("fraResult"))->title(),
             QStringLiteral("Result In g/mol"));
    QCOMPARE(control<QPushButton>(molar.screen, QStringLiteral("cmdCalculate"))->text(),
             QStringLiteral("Calculate Molar Mass"));
    // Each box's accessible name matches the caption of the label or frame that describes it.
    QCOMPARE(molar.box("txtSymbol")->accessibleName(), QStringLiteral("Element Name"));
    QCOMPARE(molar.box("txtMultiplyer")->accessibleName(), QStringLiteral("Quantity"));
    QCOMPARE(molar.box("TextResult")->accessibleName(), QStringLiteral("Result In g/mol"));

    // Fe × 2 gives 111.69, which must survive going Back and reopening the screen.
    molar.calculate(QStringLiteral("Fe"), QStringLiteral("2"));
    auto* back = control<QPushButton>(molar.screen, QStringLiteral("Command1"));
    QCOMPARE(back->text(), QStringLiteral("&Back to Main"));
    // Back shows the main screen. Clicking Command5 again returns to the same screen with its
    // boxes as they were.
    QTest::mouseClick(back, Qt::LeftButton);
    Screen* chemistry = molar.shell.catalogue().loadedScreen(QStringLiteral("frmChemistry"));
    QVERIFY(chemistry->isVisible());
    QTest::mouseClick(control<QPushButton>(chemistry, QStringLiteral("Command5")), Qt::LeftButton);
    QCOMPARE(molar.box("txtSymbol")->text(), QStringLiteral("Fe"));
    QCOMPARE(molar.box("txtMultiplyer")->text(), QStringLiteral("2"));
    QCOMPARE(molar.box("TextResult")->text(), QStringLiteral("111.69"));

    // Exit unloads the screen.
    QVERIFY(chooseMenu(molar.screen, QStringLiteral("mnuExit")));
    QVERIFY(!molar.shell.catalogue().isLoaded(QStringLiteral("MolarMass")));
}

void MolarMassTest::enterInEitherBoxCalculatesAndFocusFollowsTheForm() {
    MolarMass molar;
    // The focus checks below need the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(molar.screen));
    // The symbol box takes focus first, and Tab moves on to the quantity box.
    QCOMPARE(molar.screen->focusWidget(), molar.box("txtSymbol"));
    QTest::keyClicks(molar.box("txtSymbol"), QStringLiteral("C"));
    QTest::keyClick(molar.screen->focusWidget(), Qt::Key_Tab);
    QCOMPARE(molar.screen->focusWidget(), molar.box("txtMultiplyer"));
    QTest::keyClicks(molar.box("txtMultiplyer"), QStringLiteral("3"));
    // Return in the quantity box calculates: 3 × 12.011 = 36.033.
    QTest::keyClick(molar.box("txtMultiplyer"), Qt::Key_Return);
    QCOMPARE(molar.box("TextResult")->text(), QStringLiteral("36.033"));
    // After the quantity box, Tab reaches the Calculate button.
    QTest::keyClick(molar.screen->focusWidget(), Qt::Key_Tab);
    QCOMPARE(molar.screen->focusWidget()->objectName(), QStringLiteral("cmdCalculate"));

    // Return in the symbol box calculates too, with the quantity already typed.
    molar.box("txtSymbol")->setFocus();
    // Backspace removes the C, so typing leaves Fe: 3 × 55.845 = 167.535.
    QTest::keyClick(molar.box("txtSymbol"), Qt::Key_Backspace);
    QTest::keyClicks(molar.box("txtSymbol"), QStringLiteral("Fe"));
    QTest::keyClick(molar.box("txtSymbol"), Qt::Key_Return);
    QCOMPARE(molar.box("TextResult")->text(), QStringLiteral("167.535"));
}

QTEST_MAIN(MolarMassTest)
#include "tst_molarmass.moc"
