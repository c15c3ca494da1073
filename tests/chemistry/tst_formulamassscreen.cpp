/*
 * Drives the formula molar-mass screen the way a user would. It is opened from the chemistry main
 * screen's Command8 button, over a copy of the element database that ships beside the test binary.
 * The FormulaMass helper builds a fresh shell for each test, registers the chemistry screens,
 * shows frmChemistry and clicks through, then reads the formula box, result box, problem label and
 * breakdown table by object name. The tests expect the result to follow each keystroke, and
 * problems and hints to appear on the screen and in the status bar rather than in message boxes.
 * They also expect a hidden screen to keep its state until Exit unloads it.
 */
#include "chemistry/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

// The screen opened from frmChemistry, over a copy of the shipped element database.
struct FormulaMass {
    // Each FormulaMass builds its own shell, and screen is looked up from that shell's catalogue.
    ShellFixture shell;
    // Stays null until the constructor has clicked through to the formula screen.
    Screen* screen = nullptr;

    // Passing false skips the copy, leaving the program directory without Elements.mdb for the
    // missing-database test.
    explicit FormulaMass(bool withDatabase = true) {
        // The database is copied into the shell's program directory, where the screen reads it.
        if (withDatabase)
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Elements.mdb"),
                        shell.programDirectory() + QStringLiteral("/Elements.mdb"));
        norq::registerChemistryScreens(shell.catalogue());
        shell.catalogue().show(QStringLiteral("frmChemistry"));
        // The click has to follow show, since the Command8 button is found on the loaded
        // frmChemistry.
        QTest::mouseClick(
            control<QPushButton>(shell.catalogue().loadedScreen(QStringLiteral("frmChemistry")),
                                 QStringLiteral("Command8")),
            Qt::LeftButton);
        screen = shell.catalogue().loadedScreen(QStringLiteral("FormulaMass"));
    }
    QLineEdit* formula() const { return control<QLineEdit>(screen, QStringLiteral("txtFormula")); }
    QString result() const {
        return control<QLineEdit>(screen, QStringLiteral("txtMolarMass"))->text();
    }
    QString problem() const {
        return control<QLabel>(screen, QStringLiteral("lblProblem"))->text();
    }
    QTreeWidget* table() const {
        return control<QTreeWidget>(screen, QStringLiteral("tblBreakdown"));
    }
    int rowCount() const { return table()->topLevelItemCount(); }
    QStringList row(int index) const {
        QStringList cells;
        for (int column = 0; column < table()->columnCount(); ++column)
            cells << table()->topLevelItem(index)->text(column);
        return cells;
    }
    // Clearing first and then typing key by key sends every intermediate text, such as H, H2 and
    // H2O, through the box, so a test sees the result that follows the last keystroke.
    void type(const QString& text) const {
        formula()->clear();
        QTest::keyClicks(formula(), text);
    }
};

} // namespace

class FormulaMassScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theMolarMassFollowsTheTyping_data();
    void theMolarMassFollowsTheTyping();
    void theBreakdownShowsEachElementsShare();
    void problemsShowUnderTheBoxWithHintsInTheStatusBar_data();
    void problemsShowUnderTheBoxWithHintsInTheStatusBar();
    void anEmptyBoxIsQuietUntilCalculateIsAskedFor();
    void aMissingDatabaseIsSaidUnderTheBoxNotInAMessageBox();
    void theScreenIsReachedAndLeftAsItsSiblingsAre();
};

void FormulaMassScreenTest::theMolarMassFollowsTheTyping_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("molarMass");
    // Each pair is a formula and its expected result text. The rows cover round and square
    // brackets, a dotted hydrate and a trailing charge sign.
    const std::pair<const char*, const char*> rows[] = {
        {"H2O", "18.015"},         {"H2SO4", "98.072"},      {"Ca(OH)2", "74.092"},
        {"CuSO4·5H2O", "249.677"}, {"Fe2(SO4)3", "399.858"}, {"[Co(NH3)6]Cl3", "267.469"},
        {"NH4+", "18.039"},
    };
    // The formula doubles as the row name. It is read as UTF-8 because the hydrate dot is not
    // ASCII, while the masses are plain digits.
    for (const auto& [formula, mass] : rows)
        QTest::newRow(formula) << QString::fromUtf8(formula) << QString::fromLatin1(mass);
}

void FormulaMassScreenTest::theMolarMassFollowsTheTyping() {
    QFETCH(QString, formula);
    QFETCH(QString, molarMass);
    // A fresh screen for each row, so one formula's result cannot linger into the next.
    FormulaMass screen;
    screen.type(formula);
    // The result is compared as the box's text, so rounding and formatting are part of what is
    // checked.
    QCOMPARE(screen.result(), molarMass);
    QCOMPARE(screen.problem(), QString());
    // A correct formula must leave the problem label empty and raise no message box.
    QVERIFY(screen.shell.services().messageBoxes().empty());
}

void FormulaMassScreenTest::theBreakdownShowsEachElementsShare() {
    FormulaMass screen;
    // The hydrate dot joins two parts whose atoms add together: O is 4 + 5 = 9, and H is 5 × 2 =
    // 10.
    screen.type(QStringLiteral("CuSO4·5H2O"));
    // One row per distinct element, in the order each first appears: Cu, S, O, H.
    QCOMPARE(screen.rowCount(), 4);
    const QStringList headings = {"Element", "Atoms", "Atomic Weight (g/mol)",
                                  "Mass In Formula (g/mol)", "Mass Percent"};
    for (int column = 0; column < headings.size(); ++column)
        QCOMPARE(screen.table()->headerItem()->text(column), headings.at(column));
    // Mass percent is the mass in formula over the whole result: 63.546 / 249.677 × 100 gives
    // 25.451.
    QCOMPARE(screen.row(0), (QStringList{"Cu (Copper)", "1", "63.546", "63.546", "25.451"}));
    QCOMPARE(screen.row(1), (QStringList{"S (Sulfur)", "1", "32.06", "32.06", "12.841"}));
    QCOMPARE(screen.row(2), (QStringList{"O (Oxygen)", "9", "15.999", "143.991", "57.671"}));
    // Trailing zeros are dropped: 10 × 1.008 shows as 10.08, and sulfur's weight as 32.06.
    QCOMPARE(screen.row(3), (QStringList{"H (Hydrogen)", "10", "1.008", "10.08", "4.037"}));
    // The rounded percents still add up exactly: 25.451 + 12.841 + 57.671 + 4.037 = 100.000.
    double percents = 0;
    for (int row = 0; row < 4; ++row)
        percents += screen.row(row).at(4).toDouble();
    QCOMPARE(QString::number(percents, 'f', 3), QStringLiteral("100.000"));

    // Co is cobalt, CO carbon and oxygen.
    screen.type(QStringLiteral("CO"));
    // CO splits into two rows, carbon and oxygen, while Co below stays a single cobalt row.
    QCOMPARE(screen.rowCount(), 2);
    QCOMPARE(screen.row(0).first(), QStringLiteral("C (Carbon)"));
    screen.type(QStringLiteral("Co"));
    QCOMPARE(screen.row(0).first(), QStringLiteral("Co (Cobalt)"));
}

// Each row gives a bad formula, the exact text expected under the box and the status bar hint. An
// empty hint means the status bar must be blank.
void FormulaMassScreenTest::problemsShowUnderTheBoxWithHintsInTheStatusBar_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("hint");
    // Positions count from 1: in H2Xx the unknown Xx starts at the third character.
    QTest::newRow("unknown symbol")
        << "H2Xx"
        << "No element “Xx” at position 3"
        << "Letter case matters: Co is cobalt, CO is carbon and oxygen.";
    QTest::newRow("a name") << "Iron"
                            << "No element “Iron” at position 1"
                            << "Iron is written Fe.";
    // NaCL reads as Na and then C, so the problem is the L at position 4, and the hint points at
    // the second letter.
    QTest::newRow("a capital second letter")
        << "NaCL"
        << "No element “L” at position 4"
        << "A symbol's second letter is small: chlorine is Cl.";
    QTest::newRow("a small first letter") << "fe2O3"
                                          << "“f” at position 1 begins no symbol: symbols begin "
                                             "with a capital letter"
                                          << "Symbols begin with a capital letter: iron is Fe.";
    QTest::newRow("a name in small letters")
        << "carbon"
        << "“c” at position 1 begins no symbol: symbols begin with a capital letter"
        << "Carbon is written C.";
    // Bracket problems name the bracket and where it stands. No hint is expected for these or for
    // a zero count.
    QTest::newRow("unclosed bracket") << "Ca(OH"
                                      << "The bracket “(” at position 3 is not closed"
                                      << "";
    QTest::newRow("unopened bracket") << "CaOH)2"
                                      << "The bracket “)” at position 5 closes no open bracket"
                                      << "";
    QTest::newRow("zero count") << "H0"
                                << "A count of 0 at position 2"
                                << "";
}

void FormulaMassScreenTest::problemsShowUnderTheBoxWithHintsInTheStatusBar() {
    QFETCH(QString, formula);
    QFETCH(QString, problem);
    QFETCH(QString, hint);
    FormulaMass screen;
    // A good result is put in place first so the test can see the bad formula clear it.
    screen.type(QStringLiteral("H2O"));
    QCOMPARE(screen.result(), QStringLiteral("18.015"));
    // setText delivers the bad formula as one change instead of a series of keystrokes.
    screen.formula()->setText(formula);
    QCOMPARE(screen.problem(), problem);
    QCOMPARE(screen.screen->statusBar()->currentMessage(), hint);
    // A result that no longer belongs to the box goes.
    QCOMPARE(screen.result(), QString());
    // The breakdown table is emptied along with the result box.
    QCOMPARE(screen.rowCount(), 0);
    QVERIFY(screen.shell.services().messageBoxes().empty());
    // Mended, the formula is weighed again and the problem goes.
    screen.formula()->setText(QStringLiteral("H2O"));
    QCOMPARE(screen.problem(), QString());
    QCOMPARE(screen.result(), QStringLiteral("18.015"));
}

void FormulaMassScreenTest::anEmptyBoxIsQuietUntilCalculateIsAskedFor() {
    FormulaMass screen;
    // Typing H and then Backspace leaves an empty box. It must show no problem and no result, so
    // an empty box is not treated as a mistake while typing.
    screen.type(QStringLiteral("H"));
    QTest::keyClick(screen.formula(), Qt::Key_Backspace);
    QCOMPARE(screen.problem(), QString());
    QCOMPARE(screen.result(), QString());
    const QString empty = QStringLiteral("Type a formula, such as H2O or CuSO4·5H2O.");
    // Return asks for a calculation, and only then does the empty box get the prompt.
    QTest::keyClick(screen.formula(), Qt::Key_Return);
    QCOMPARE(screen.problem(), empty);
    // A box holding only blanks clears the prompt, and Calculate below brings it back, so blanks
    // count as empty.
    screen.formula()->setText(QStringLiteral("  "));
    QCOMPARE(screen.problem(), QString());
    QTest::mouseClick(control<QPushButton>(screen.screen, QStringLiteral("cmdCalculate")),
                      Qt::LeftButton);
    QCOMPARE(screen.problem(), empty);
}

void FormulaMassScreenTest::aMissingDatabaseIsSaidUnderTheBoxNotInAMessageBox() {
    // Passing false means no Elements.mdb is copied, so the lookup has nothing to read.
    FormulaMass screen(false);
    screen.type(QStringLiteral("H2O"));
    // Only the start of the problem is fixed; the rest carries the reason the read failed.
    QVERIFY(screen.problem().startsWith(u"The element database could not be read: "));
    QCOMPARE(screen.result(), QString());
    QVERIFY(screen.shell.services().messageBoxes().empty());
    // Trying to read the database must not leave a file behind.
    QVERIFY(!QFile::exists(screen.shell.programDirectory() + QStringLiteral("/Elements.mdb")));
}

void FormulaMassScreenTest::theScreenIsReachedAndLeftAsItsSiblingsAre() {
    FormulaMass screen;
    QCOMPARE(screen.screen->windowTitle(),
             QStringLiteral("Norq Chemistry Helper - Molar Mass of a Formula"));
    Screen* chemistry = screen.shell.catalogue().loadedScreen(QStringLiteral("frmChemistry"));
    QVERIFY(screen.screen->isVisible());
    // The formula screen replaces the main screen rather than opening beside it.
    QVERIFY(!chemistry->isVisible());
    QCOMPARE(control<QPushButton>(chemistry, QStringLiteral("Command8"))->text(),
             QStringLiteral("Molar Mass of a Formula"));
    // The formula box holds focus when the screen opens, so typing starts there.
    QCOMPARE(screen.screen->focusWidget(), screen.formula());

    screen.type(QStringLiteral("H2O"));
    // Back hides the screen. Reopening it through Command8 shows the earlier result, so the screen
    // stayed loaded.
    QTest::mouseClick(control<QPushButton>(screen.screen, QStringLiteral("cmdBack")),
                      Qt::LeftButton);
    QVERIFY(chemistry->isVisible());
    QVERIFY(!screen.screen->isVisible());
    QTest::mouseClick(control<QPushButton>(chemistry, QStringLiteral("Command8")), Qt::LeftButton);
    QCOMPARE(screen.result(), QStringLiteral("18.015"));

    // Exit here unloads the screen without any message box.
    QVERIFY(chooseMenu(screen.screen, QStringLiteral("mnuExit")));
    QVERIFY(!screen.shell.catalogue().isLoaded(QStringLiteral("FormulaMass")));
    QVERIFY(screen.shell.services().messageBoxes().empty());
}

QTEST_MAIN(FormulaMassScreenTest)
#include "tst_formulamassscreen.moc"
