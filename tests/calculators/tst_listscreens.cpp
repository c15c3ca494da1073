/*
 * Checks that the hub opens the Math, Roman numeral and chemistry list screens with their exact
 * texts, layout and navigation. Each test builds its own ShellFixture and reaches its screen
 * through openFromHub, so every test starts from a freshly shown hub. checkEntries then clicks
 * each list button in turn and goes back, so any button can be tested against one screen. Menu
 * commands go through chooseMenu. Web addresses, message boxes and answers to questions are
 * recorded and scripted through the fixture's services.
 */
#include "calculators/registration.h"
#include "calculators/romannumerals.h"
#include "chemistry/registration.h"
#include "shell/commoncommands.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using norq::MessageAnswer;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

// One list button to check: its object name, its exact caption (trailing spaces included), and the
// name under which the catalogue loads the screen it opens. These are plain Latin-1 literals so
// that whole tables can be written inline as brace lists.
struct Entry {
    const char* button;
    const char* caption;
    const char* opens;
};

// Registers both the calculator and chemistry screens, because the hub can lead to either, then
// moves from the hub to the named screen and returns it as the catalogue holds it.
Screen* openFromHub(ShellFixture& shell, const QString& form) {
    norq::registerCalculatorScreens(shell.catalogue());
    norq::registerChemistryScreens(shell.catalogue());
    // The hub must be shown and loaded first, because navigate takes the loaded hub screen as the
    // one it leaves.
    shell.catalogue().show(QStringLiteral("frmHomeworkMain"));
    shell.catalogue().navigate(*shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain")),
                               form);
    // Callers use the result at once, so a form that navigate did not load shows up as a crash
    // rather than a failed check.
    return shell.catalogue().loadedScreen(form);
}

// Each button carries its caption, opens its screen and hides the list; the screen's
// Back returns to the list.
void checkEntries(ShellFixture& shell, Screen* list, const std::vector<Entry>& entries,
                  const QString& backName) {
    // Entries are visited in the given order, and each round trip ends with the list visible
    // again. The next button is therefore clicked on a shown list.
    for (const Entry& entry : entries) {
        auto* button = control<QPushButton>(list, QString::fromLatin1(entry.button));
        QVERIFY2(button, entry.button);
        QCOMPARE(button->text(), QString::fromLatin1(entry.caption));
        QTest::mouseClick(button, Qt::LeftButton);
        // The opened screen is looked up by name after the click, since the click is what loads
        // it.
        Screen* opened = shell.catalogue().loadedScreen(QString::fromLatin1(entry.opens));
        QVERIFY2(opened && opened->isVisible(), entry.opens);
        QVERIFY(!list->isVisible());
        // Every screen on one list shares the same Back button name, passed in as backName.
        QTest::mouseClick(control<QPushButton>(opened, backName), Qt::LeftButton);
        QVERIFY2(list->isVisible(), entry.opens);
    }
}

} // namespace

class ListScreensTest : public QObject {
    Q_OBJECT
private slots:
    void mathListsItsCalculatorsAndNumerals();
    void numeralsListOneToOneHundredAndOne();
    void chemicalEquationListOpensItsCalculators();
    void chemistryMainOpensItsTopicsInOrder();
    void chemistryMainAsksBeforeExitAndKeepsItsCommands();
};

// The Math list shows its title texts and six calculators plus the numerals list. Its buttons sit
// in a grid, Back returns to the hub, and Exit unloads it.
void ListScreensTest::mathListsItsCalculatorsAndNumerals() {
    ShellFixture shell;
    Screen* math = openFromHub(shell, QStringLiteral("Math"));
    QCOMPARE(math->windowTitle(), QStringLiteral("Norq Math Helper"));
    QCOMPARE(control<QLabel>(math, QStringLiteral("Label1"))->text(),
             QStringLiteral("Norq Math Helper 1.0"));
    QCOMPARE(control<QGroupBox>(math, QStringLiteral("Frame1"))->title(),
             QStringLiteral("List of Math Equations"));
    checkEntries(shell, math,
                 {{"Command13", "Area of a rectangle", "rectangle"},
                  {"Command2", "Area of a parallelogram", "parallelogram"},
                  {"Command4", "Area of a circle ", "circle2"},
                  {"Command5", "Area of a triangle ", "triangle"},
                  {"Command6", "Volume of a cuboid ", "cuboid"},
                  {"Command8", "Volume of a prism", "prism"},
                  {"Command3", "List of Roman Numerals", "Numerals"}},
                 QStringLiteral("Command1"));
    // Two columns of three.
    auto* rectangle = control<QWidget>(math, QStringLiteral("Command13"));
    auto* parallelogram = control<QWidget>(math, QStringLiteral("Command2"));
    auto* circle = control<QWidget>(math, QStringLiteral("Command4"));
    QCOMPARE(rectangle->y(), parallelogram->y());
    QVERIFY(rectangle->x() < parallelogram->x());
    QCOMPARE(rectangle->x(), circle->x());

    // Back shows the hub again, and Exit is then chosen on the now hidden Math screen. After Exit,
    // the catalogue no longer has Math loaded at all.
    QTest::mouseClick(control<QPushButton>(math, QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"))->isVisible());
    QVERIFY(chooseMenu(math, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("Math")));
}

void ListScreensTest::numeralsListOneToOneHundredAndOne() {
    // The fixed text is checked first on its own. It must end with a Windows line break, so every
    // line, the last included, is terminated.
    const QString fixed = QString::fromLatin1(norq::romanNumeralList);
    QVERIFY(fixed.endsWith(QStringLiteral("\r\n")));
    // SkipEmptyParts drops the empty piece after the final \r\n. That is what leaves exactly 101
    // entries.
    const QStringList lines = fixed.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines.first(), QStringLiteral("1 I"));
    // Index is the number minus one. The samples pick the subtractive forms (4, 39, 44, 90, 99)
    // and the tens boundaries around them, where a table is most easily off by one.
    QCOMPARE(lines.at(3), QStringLiteral("4 IV"));
    QCOMPARE(lines.at(37), QStringLiteral("38 XXXVIII"));
    QCOMPARE(lines.at(38), QStringLiteral("39 XXXIX"));
    QCOMPARE(lines.at(41), QStringLiteral("42 XLII"));
    QCOMPARE(lines.at(43), QStringLiteral("44 XLIV"));
    QCOMPARE(lines.at(89), QStringLiteral("90 XC"));
    QCOMPARE(lines.at(98), QStringLiteral("99 XCIX"));
    QCOMPARE(lines.last(), QStringLiteral("101 CI"));

    ShellFixture shell;
    Screen* math = openFromHub(shell, QStringLiteral("Math"));
    QTest::mouseClick(control<QPushButton>(math, QStringLiteral("Command3")), Qt::LeftButton);
    Screen* numerals = shell.catalogue().loadedScreen(QStringLiteral("Numerals"));
    QCOMPARE(numerals->windowTitle(), QStringLiteral("List of Roman Numerals"));
    auto* box = control<QPlainTextEdit>(numerals, QStringLiteral("Text1"));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->document()->blockCount(), 102); // 101 lines, each ended by a line break
    // toPlainText gives \n line breaks, so splitting on \n must give back exactly the lines of the
    // fixed text. The box therefore shows the list unchanged apart from the line-break style.
    QCOMPARE(box->toPlainText().split(u'\n', Qt::SkipEmptyParts), lines);
    QCOMPARE(control<QPushButton>(numerals, QStringLiteral("Command1"))->text(),
             QStringLiteral("&Back To Math Main"));
}

void ListScreensTest::chemicalEquationListOpensItsCalculators() {
    ShellFixture shell;
    Screen* chemistry = openFromHub(shell, QStringLiteral("frmChemistry"));
    // On the chemistry main screen, Command7 is the button that opens the Chem2 equation list.
    QTest::mouseClick(control<QPushButton>(chemistry, QStringLiteral("Command7")), Qt::LeftButton);
    Screen* list = shell.catalogue().loadedScreen(QStringLiteral("Chem2"));
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->windowTitle(), QStringLiteral("List of Chemical Equations"));
    QCOMPARE(control<QGroupBox>(list, QStringLiteral("Frame1"))->title(),
             QStringLiteral("List of Chemical Equations"));
    checkEntries(shell, list,
                 {{"Command2", "Speed of Light to Wavelength and Frequency Relationship ", "speed"},
                  {"Command3", "Linear Momentum ", "Linear"},
                  {"Command7", "Charles' Law", "charles"},
                  {"Command5", "Density of a Material ", "density"},
                  {"Command6", "Adibiatic change", "Adibiatic"},
                  {"Command8", "Number of Moles", "moles"},
                  {"Command10", "Temperature in Kelvin from Degrees Celsius Conversion ", "temp"},
                  {"Command4", "Electric Current ", "Electric"}},
                 QStringLiteral("Command1"));
    // Back is checked only after checkEntries, which leaves the list shown, so this click starts
    // from the list.
    auto* back = control<QPushButton>(list, QStringLiteral("Command1"));
    QCOMPARE(back->text(), QStringLiteral("&Back To Chemistry Main"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(chemistry->isVisible());
}

// The chemistry topics stand top to bottom in the listed order. Topics without a registered screen
// leave the main screen in place, and Command6 goes back to the hub.
void ListScreensTest::chemistryMainOpensItsTopicsInOrder() {
    ShellFixture shell;
    Screen* chemistry = openFromHub(shell, QStringLiteral("frmChemistry"));
    QCOMPARE(chemistry->windowTitle(), QStringLiteral("Norq Chemistry Helper - Main"));
    QCOMPARE(control<QLabel>(chemistry, QStringLiteral("Label1"))->text(),
             QStringLiteral("Norq Chemistry Helper 1.1"));
    // The order here is the on-screen order, not the command number order: Command3 stands above
    // Command2.
    const Entry topics[] = {
        {"Command1", "Periodic Table of Elements", "Periodic"},
        {"Command3", "Naming Binary Covalent Compounds", "Covalent"},
        {"Command2", "Naming Ionic Compounds", "Ionic"},
        {"Command4", "Weights of Elements in Compounds", "Weightcompound"},
        {"Command5", "Molar Mass Calculator", "MolarMass"},
        {"Command7", "List of Chemical Equations", "Chem2"},
    };
    // Starting at -1 lets a first button at y 0 pass the strictly increasing check.
    int previousTop = -1;
    for (const Entry& topic : topics) {
        auto* button = control<QPushButton>(chemistry, QString::fromLatin1(topic.button));
        QCOMPARE(button->text(), QString::fromLatin1(topic.caption));
        QVERIFY(button->y() > previousTop);
        previousTop = button->y();
        // A topic whose screen the program does not have yet does nothing.
        if (!shell.catalogue().isRegistered(QString::fromLatin1(topic.opens))) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(chemistry->isVisible());
        }
    }
    QTest::mouseClick(control<QPushButton>(chemistry, QStringLiteral("Command6")), Qt::LeftButton);
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"))->isVisible());
    QVERIFY(!chemistry->isVisible());
}

void ListScreensTest::chemistryMainAsksBeforeExitAndKeepsItsCommands() {
    ShellFixture shell;
    Screen* chemistry = openFromHub(shell, QStringLiteral("frmChemistry"));
    // Unlike the physics screen, these chemistry captions carry no & mnemonics.
    const std::pair<const char*, const char*> menus[] = {{"mnuFile", "File"},
                                                         {"mnuExit", "Exit"},
                                                         {"mnuSupport", "Technical Support"},
                                                         {"mnuUpdates", "Updates"},
                                                         {"mnuAbout", "About"}};
    for (const auto& [name, caption] : menus)
        QCOMPARE(menuEntry(chemistry, QString::fromLatin1(name))->text(),
                 QString::fromLatin1(caption));

    // The order of choices fixes the order of recorded addresses: Technical Support adds the
    // makers' site at index 0, and Updates adds the chemistry product page at index 1.
    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuSupport")));
    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuUpdates")));
    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuAbout")));
    // About is chosen twice. Form6 must still end up shown, with the chemistry screen still
    // visible beside it.
    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuAbout")));
    auto& services = shell.services();
    QCOMPARE(services.webAddresses().at(0).address, norq::webAddress(norq::WebPage::MakersSite));
    QCOMPARE(services.webAddresses().at(1).address,
             norq::webAddress(norq::WebPage::ChemistryProductPage));
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("Form6"))->isVisible());
    QVERIFY(chemistry->isVisible());

    // answerNextQuestion scripts the reply to the next question box. No must leave the screen
    // shown, and Yes must unload it.
    services.answerNextQuestion(MessageAnswer::No);
    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuExit")));
    QVERIFY(chemistry->isVisible());
    services.answerNextQuestion(MessageAnswer::Yes);
    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("frmChemistry")));
    // The last recorded message box is the exit question, so its exact text, spelling included,
    // and its title are checked there.
    QCOMPARE(services.messageBoxes().back().text,
             QStringLiteral("Are You Sure You Wish Too Exit ?"));
    QCOMPARE(services.messageBoxes().back().title, QStringLiteral("Quit"));
    // surprises() must be empty. Any entries are joined into the failure message so they can be
    // read.
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

QTEST_MAIN(ListScreensTest)
#include "tst_listscreens.moc"
