/*
 * Tests the periodic-table screen, reached by registering the chemistry screens, showing the
 * chemistry main screen and clicking its Command1 button. The Periodic fixture follows that path
 * in its constructor and gives each test the loaded screen, a reader for the eleven detail labels
 * and a click-by-object-name helper. Tests cover the texts before any click, the texts each
 * element record puts in the details, legend colours, grid geometry, back and exit, the find box
 * and typing on the table, and button and window sizes at the default and a 14 pt application
 * font. Each test builds its own Periodic, so no screen state carries from one test to the next.
 */
#include "chemistry/elementbutton.h"
#include "chemistry/registration.h"
#include "elements/elementtable.h"
#include "shell/screen.h"
#include "support/applicationfont.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using norq::ElementButton;
using norq::MessageAnswer;
using norq::Screen;
using norq::testing::ApplicationFont;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

// The details panel's labels in the order of the element table's eleven texts.
const char* const fieldLabels[] = {"Label28", "Label29", "Label30", "Label31", "Label46", "Label33",
                                   "Label34", "Label35", "Label45", "Label39", "Label40"};
// Prefixes a filled field must start with, in the same order as fieldLabels: index i here, index i
// of fieldLabels and index i of an element record's texts all describe the same field.
const char* const headings[] = {
    "Element Name: ", "Half Life: ",           "Melting Point: ",         "Boiling Point: ",
    "Phase: ",        "Atomic Number: ",       "Atomic Mass (g/mol):",    "Classification: ",
    "Color: ",        "Electrons per shell: ", "Electron Configuration: "};

// Every helper dereferences screen, which stays null until the constructor's click has loaded
// "Periodic".
struct Periodic {
    ShellFixture shell;
    Screen* screen = nullptr;
    Periodic() {
        // Registration comes first because show and loadedScreen look screens up by name in the
        // catalogue.
        norq::registerChemistryScreens(shell.catalogue());
        shell.catalogue().show(QStringLiteral("frmChemistry"));
        // Clicking Command1 on the main screen is what loads "Periodic"; only after it does
        // loadedScreen return the screen kept below.
        QTest::mouseClick(
            control<QPushButton>(shell.catalogue().loadedScreen(QStringLiteral("frmChemistry")),
                                 QStringLiteral("Command1")),
            Qt::LeftButton);
        screen = shell.catalogue().loadedScreen(QStringLiteral("Periodic"));
    }
    // The labels are read in fieldLabels order, so texts[i] lines up with headings[i] and with an
    // element record's texts at i.
    QStringList fields() const {
        QStringList texts;
        for (const char* name : fieldLabels)
            texts << control<QLabel>(screen, QString::fromLatin1(name))->text();
        return texts;
    }
    // Looks the control up as a QAbstractButton, so it works for the ElementButtons of the table
    // and legend as well as for push buttons.
    void click(const char* button) const {
        QTest::mouseClick(control<QAbstractButton>(screen, QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
};

// What the layout does with the window once an element is shown.
void settle(QWidget* window) {
    // Pending events run first so layout requests posted by the new label texts are seen; activate
    // then recomputes the geometry, and the second pass delivers the resulting resize events
    // before any width is read.
    QApplication::processEvents();
    window->layout()->activate();
    QApplication::processEvents();
}

// A label shows its whole text: wide enough on one line, or tall enough for its wrapped lines.
bool showsWholeText(const QLabel* label) {
    // A wrapped label is judged by height: for its current width it must be at least as tall as
    // heightForWidth says its lines need. An unwrapped label must be at least as wide as its size
    // hint.
    if (label->wordWrap())
        return label->height() >= label->heightForWidth(label->width());
    return label->width() >= label->sizeHint().width();
}

} // namespace

// QTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class PeriodicTableTest : public QObject {
    Q_OBJECT
private slots:
    void theDetailsShowTheirHeadingsBeforeAnyClick();
    void everyElementFillsAllElevenFields();
    void theDescribedRowsAreExact();
    void aBareHalfLifeReplacesTheLastOne();
    void legendAndPlaceholdersDoNothing();
    void coloursFollowTheLegend();
    void theGridIsLaidOutLikeThePeriodicTable();
    void backKeepsTheLastElementAndExitAsks();
    void findingShowsTheElementAsAClickWould_data();
    void findingShowsTheElementAsAClickWould();
    void typingOnTheTableSearchesAndEnterGoesToTheElement();
    void escapeClearsTheSearchAndAClickTakesTheMarkAway();
    void atTheDefaultFontTheElementButtonsKeepTheirSize();
    void atALargeFontEveryCaptionFitsItsButton();
    void choosingAnElementKeepsTheWindowWidth_data();
    void choosingAnElementKeepsTheWindowWidth();
};

void PeriodicTableTest::theDetailsShowTheirHeadingsBeforeAnyClick() {
    Periodic periodic;
    // The title is compared exactly, including its trailing space.
    QCOMPARE(periodic.screen->windowTitle(),
             QStringLiteral("Norq Chemistry Helper - Periodic Table "));
    // The texts before any click are not the strings of the headings array (spacing and wording
    // differ), so they are spelled out here rather than built from headings.
    QCOMPARE(periodic.fields(),
             (QStringList{"Element Name:", "Half Life: ", "Melting Point:", "Boiling Point:",
                          "Phase: ", "Atomic Number: ", "Atomic Mass (g/mol): ", "Classification:",
                          "Color:", "Elections per shell:", "Election Configuration:"}));
    const std::pair<const char*, const char*> frames[] = {{"Frame1", "Periodic Table"},
                                                          {"Frame2", "Details About The Element"},
                                                          {"Frame3", "Color Legend"}};
    for (const auto& [name, title] : frames)
        QCOMPARE(control<QGroupBox>(periodic.screen, QString::fromLatin1(name))->title(),
                 QString::fromLatin1(title));
}

void PeriodicTableTest::everyElementFillsAllElevenFields() {
    Periodic periodic;
    const auto& records = norq::elementRecords();
    // Pinned at 118, so the loop below must find, click and check a button for every record.
    QCOMPARE(int(records.size()), 118);
    for (const norq::ElementRecord& element : records) {
        auto* button = control<ElementButton>(periodic.screen, element.button);
        QVERIFY2(button, qPrintable(element.button));
        // A button's caption is the symbol, its accessible name the element's name and its
        // accessible description the symbol again.
        QCOMPARE(button->text(), element.symbol);
        QCOMPARE(button->accessibleName(), element.name);
        QCOMPARE(button->accessibleDescription(), element.symbol);
        QTest::mouseClick(button, Qt::LeftButton);
        const QStringList shown = periodic.fields();
        for (int i = 0; i < norq::elementFieldCount; ++i) {
            QCOMPARE(shown[i], element.texts.at(std::size_t(i)));
            // The failure text names the element and the field, so one bad record is easy to find
            // among the 118.
            QVERIFY2(shown[i].startsWith(QString::fromLatin1(headings[i])),
                     qPrintable(element.symbol + u' ' + shown[i]));
        }
        // The name field is "Element Name: " followed by the name, so it must end with the
        // record's name.
        QVERIFY(shown[0].endsWith(element.name));
    }
}

void PeriodicTableTest::theDescribedRowsAreExact() {
    Periodic periodic;
    periodic.click("Command2");
    // Hydrogen's half life is empty, and the field then holds only its heading, trailing space
    // included.
    QCOMPARE(periodic.fields(),
             (QStringList{"Element Name: Hydrogen",
                          "Half Life: ", "Melting Point: 14.01 K(-259.14 C -434.45 F)",
                          "Boiling Point: 20.28 K(-252.87 C -423.17 F)", "Phase: gas",
                          "Atomic Number: 1", "Atomic Mass (g/mol): 1.00794(7) g/mol",
                          "Classification: non-metal", "Color: colorless", "Electrons per shell: 1",
                          "Electron Configuration: 1s1"}));
    periodic.click("Command109");
    // The melting and boiling points hold an en dash and degree signs, hence fromUtf8 for those
    // two strings.
    QCOMPARE(periodic.fields(),
             (QStringList{QStringLiteral("Element Name: Carbon"), QStringLiteral("Half Life: "),
                          QString::fromUtf8("Melting Point: 10 MPa and (4300–4700) "
                                            "K(4027–4427 °C,7280–8000 °F)"),
                          QString::fromUtf8("Boiling Point: 4000 K(3727 °C, 6740 °F)"),
                          QStringLiteral("Phase: solid"), QStringLiteral("Atomic Number: 6"),
                          QStringLiteral("Atomic Mass (g/mol): 12.0107(8) g/mol"),
                          QStringLiteral("Classification: nonmetals"),
                          QStringLiteral("Color: black (graphite),colorless (diamond)"),
                          QStringLiteral("Electrons per shell: 2, 4"),
                          QStringLiteral("Electron Configuration: 1s2 2s2 2p2")}));
    periodic.click("Command111");
    QCOMPARE(periodic.fields().at(1),
             QStringLiteral("Half Life: isotopes mass 279 and 281 are 180 milliseconds and 11.1 "
                            "seconds"));
    // Here the heading is followed directly by the value, with no space; headings[6] has no
    // trailing space either, so the prefix check in everyElementFillsAllElevenFields still passes.
    QCOMPARE(periodic.fields().at(6), QStringLiteral("Atomic Mass (g/mol):(282) g/mol"));
    QCOMPARE(periodic.fields().at(10),
             QStringLiteral("Electron Configuration: perhaps [Rn] 5f14 6d9 7s1"));
    periodic.click("Command63");
    QCOMPARE(periodic.fields().at(1),
             QStringLiteral("Half Life: 248Cf = 333.5 d, 249Cf = 351 y, 250Cf = 13.08 y, 251Cf = "
                            "898 y, 252Cf = 2.645 y, 253Cf = 17.81 d, 254Cf = 60.5 d"));
    QCOMPARE(periodic.fields().at(2), QString::fromUtf8("Melting Point: 1173 K(900 °C, 1652 °F)"));
    QCOMPARE(periodic.fields().at(9),
             QStringLiteral("Electrons per shell: 2, 8, 18, 32, 28, 8, 2"));
}

// Command63 leaves a long, wrapped half life in Label29; clicking Command26 must replace it with
// the bare heading, not leave the old text. Clicking the same button again must leave all eleven
// fields exactly as they were.
void PeriodicTableTest::aBareHalfLifeReplacesTheLastOne() {
    Periodic periodic;
    periodic.click("Command63");
    auto* halfLife = control<QLabel>(periodic.screen, QStringLiteral("Label29"));
    QVERIFY(halfLife->wordWrap());
    periodic.click("Command26");
    QCOMPARE(halfLife->text(), QStringLiteral("Half Life: "));
    const QStringList once = periodic.fields();
    periodic.click("Command26");
    QCOMPARE(periodic.fields(), once);
}

// Command120 to Command133 are the twelve legend buttons and the two placeholders, fourteen clicks
// in all. Command26 is shown first so the details are filled, and none of the clicks may change
// them, hide the screen or raise a message box.
void PeriodicTableTest::legendAndPlaceholdersDoNothing() {
    Periodic periodic;
    periodic.click("Command26");
    const QStringList before = periodic.fields();
    for (int legend = 120; legend <= 133; ++legend)
        periodic.click(qPrintable(QStringLiteral("Command%1").arg(legend)));
    QCOMPARE(periodic.fields(), before);
    QVERIFY(periodic.screen->isVisible());
    QVERIFY(periodic.shell.services().messageBoxes().empty());
}

void PeriodicTableTest::coloursFollowTheLegend() {
    Periodic periodic;
    const struct {
        const char* legend;
        const char* caption;
        QColor colour;
        int buttons;
    } legend[] = {
        {"Command120", "Non-metals", QColor(128, 255, 128), 1},
        {"Command121", "Alkali Metals", QColor(255, 128, 0), 6},
        {"Command122", "Alkaline earth metals", QColor(255, 255, 0), 6},
        {"Command123", "Transition metal", QColor(0, 255, 255), 38},
        {"Command127", "Nonmetals", QColor(128, 128, 255), 6},
        {"Command124", "Poor metals", QColor(255, 128, 255), 11},
        {"Command125", "Metalloids", QColor(255, 128, 128), 7},
        {"Command129", "Noble gases", QColor(0, 255, 0), 7},
        {"Command126", "Unclassified: still under research possible heavy  halogen",
         QColor(255, 192, 255), 1},
        {"Command128", "Halogens", QColor(255, 192, 128), 5},
        {"Command130", "Lanthanides", QColor(192, 192, 192), 16},
        {"Command131", "Actinides", QColor(255, 224, 192), 16},
    };
    // Taken once: the list holds element, legend and placeholder buttons alike, and the lambda
    // below skips only the legend button under test.
    const auto buttons = periodic.screen->findChildren<ElementButton*>();
    for (const auto& entry : legend) {
        auto* button = control<ElementButton>(periodic.screen, QString::fromLatin1(entry.legend));
        QCOMPARE(button->text(), QString::fromLatin1(entry.caption));
        QCOMPARE(button->colour(), entry.colour);
        // Counts every other button in the legend's colour. Placeholders count too: Command132
        // shares the Lanthanides colour and Command133 the Actinides colour (checked below), so
        // each is part of its row's 16.
        const auto sameColour = std::count_if(buttons.cbegin(), buttons.cend(), [&](auto* each) {
            return each != button && each->colour() == entry.colour;
        });
        // Element buttons in the colour; the placeholders count with their rows.
        QVERIFY2(sameColour == entry.buttons, entry.legend);
    }
    QCOMPARE(control<ElementButton>(periodic.screen, QStringLiteral("Command132"))->colour(),
             QColor(192, 192, 192));
    QCOMPARE(control<ElementButton>(periodic.screen, QStringLiteral("Command133"))->colour(),
             QColor(255, 224, 192));
}

void PeriodicTableTest::theGridIsLaidOutLikeThePeriodicTable() {
    Periodic periodic;
    // geometry() is relative to each widget's parent, so these comparisons assume the compared
    // buttons share one parent.
    auto at = [&](const char* name) {
        return control<QWidget>(periodic.screen, QString::fromLatin1(name))->geometry();
    };
    const QRect hydrogen = at("Command2");
    const QRect helium = at("Command100");
    const QRect lithium = at("Command3");
    const QRect francium = at("Command8");
    const QRect lanthanum = at("Command44");
    const QRect scandium = at("Command15");
    QCOMPARE(hydrogen.width(), hydrogen.height());
    QCOMPARE(hydrogen.y(), helium.y());
    // The first condition follows from the second, so this amounts to helium standing in exactly
    // the same column as Command99.
    QVERIFY(helium.x() > at("Command99").x() - 1 && helium.x() == at("Command99").x());
    QCOMPARE(hydrogen.x(), lithium.x());
    QVERIFY(lithium.y() > hydrogen.y());
    // Strictly below francium's bottom edge, so the row with lanthanum starts below the main grid,
    // not directly on it.
    QVERIFY(lanthanum.y() > francium.y() + francium.height());
    QCOMPARE(lanthanum.x(), at("Command20").x()); // La sits under Hf's column (group 4)
    // The placeholder Command132 stands in scandium's column.
    QCOMPARE(at("Command132").x(), scandium.x());
}

// Back (Command1) must show the main screen; opening the table again from there must bring back
// the same details, here those shown after clicking Command35.
void PeriodicTableTest::backKeepsTheLastElementAndExitAsks() {
    Periodic periodic;
    periodic.click("Command35");
    const QStringList iron = periodic.fields();
    periodic.click("Command1");
    Screen* chemistry = periodic.shell.catalogue().loadedScreen(QStringLiteral("frmChemistry"));
    QVERIFY(chemistry->isVisible());
    QTest::mouseClick(control<QPushButton>(chemistry, QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(periodic.fields(), iron);

    // About opens Form6; the details are checked only after Exit.
    QVERIFY(chooseMenu(periodic.screen, QStringLiteral("mnuAbout")));
    QVERIFY(periodic.shell.catalogue().loadedScreen(QStringLiteral("Form6"))->isVisible());
    // answerNextQuestion sets the answer to the next question in advance: No must leave the screen
    // and its details in place, Yes must unload "Periodic", and the last message box must be
    // titled "Quit".
    periodic.shell.services().answerNextQuestion(MessageAnswer::No);
    QVERIFY(chooseMenu(periodic.screen, QStringLiteral("mnuExit")));
    QCOMPARE(periodic.fields(), iron);
    periodic.shell.services().answerNextQuestion(MessageAnswer::Yes);
    QVERIFY(chooseMenu(periodic.screen, QStringLiteral("mnuExit")));
    QVERIFY(!periodic.shell.catalogue().isLoaded(QStringLiteral("Periodic")));
    QCOMPARE(periodic.shell.services().messageBoxes().back().title, QStringLiteral("Quit"));
}

// A row's name is the typed text, spaces included. The search goes by symbol in either case, by
// name and by atomic number; "Uub" and "Cn" both go to Command113, and outer spaces are trimmed.
// An empty button column means no element may be found, as for "xyz" and "200".
void PeriodicTableTest::findingShowsTheElementAsAClickWould_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button"); // empty: nothing found
    const std::pair<const char*, const char*> rows[] = {
        {"fe", "Command35"},   {"iron", "Command35"}, {"26", "Command35"},
        {"Uub", "Command113"}, {"Cn", "Command113"},  {"  Carbon ", "Command109"},
        {"Co", "Command40"},   {"xyz", ""},           {"200", ""},
    };
    for (const auto& [typed, button] : rows)
        QTest::newRow(typed) << QString::fromLatin1(typed) << QString::fromLatin1(button);
}

void PeriodicTableTest::findingShowsTheElementAsAClickWould() {
    QFETCH(QString, typed);
    QFETCH(QString, button);
    Periodic periodic;
    // Hydrogen is shown first, so a failed search that changed the details would show.
    periodic.click("Command2"); // hydrogen, so that a failed search visibly keeps it
    const QStringList before = periodic.fields();
    auto* find = control<QLineEdit>(periodic.screen, QStringLiteral("txtFind"));
    find->setFocus();
    // At once, as a paste: typed letter by letter, "xyz" would pass xenon on the way.
    find->setText(typed);
    // The status is read before the comparison click below, so it is the message left by the
    // search itself.
    const QString status = periodic.screen->statusBar()->currentMessage();
    // When nothing matches, the details stay as they were, the status quotes the trimmed text in
    // curly quotes and no button is marked.
    if (button.isEmpty()) {
        QCOMPARE(periodic.fields(), before);
        QCOMPARE(status, QStringLiteral("No element matches “%1”.").arg(typed.trimmed()));
        for (auto* each : periodic.screen->findChildren<ElementButton*>())
            QVERIFY(!each->isMarked());
        return;
    }
    const QStringList found = periodic.fields();
    // The details found by the search must equal those a click on the expected button shows.
    periodic.click(qPrintable(button));
    QCOMPARE(found, periodic.fields());
    // mid(14) drops the fourteen characters of "Element Name: ", so the status must contain the
    // element's name.
    QVERIFY(status.contains(periodic.fields().first().mid(14)));
}

void PeriodicTableTest::typingOnTheTableSearchesAndEnterGoesToTheElement() {
    Periodic periodic;
    // The window must be active for the key events below to reach the focused widget.
    periodic.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(periodic.screen));
    auto* hydrogen = control<ElementButton>(periodic.screen, QStringLiteral("Command2"));
    hydrogen->setFocus();
    QTest::keyClick(hydrogen, Qt::Key_I);
    // The first key moves focus into txtFind, so later keys go to whatever widget has focus now,
    // not to the hydrogen button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
    auto* find = control<QLineEdit>(periodic.screen, QStringLiteral("txtFind"));
    // Typing on a button starts a search with that letter: "ir" shows iridium, and "iron" then
    // shows iron and marks its button.
    QCOMPARE(find->text(), QStringLiteral("ir"));
    QCOMPARE(periodic.fields().first(), QStringLiteral("Element Name: Iridium"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("on"));
    QCOMPARE(periodic.fields().first(), QStringLiteral("Element Name: Iron"));
    auto* iron = control<ElementButton>(periodic.screen, QStringLiteral("Command35"));
    QVERIFY(iron->isMarked());
    // Return in the find box moves focus to the marked button.
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), iron);
    // From the table a new search starts afresh.
    QTest::keyClick(iron, Qt::Key_2);
    QCOMPARE(find->text(), QStringLiteral("2"));
    QCOMPARE(periodic.fields().first(), QStringLiteral("Element Name: Helium"));
}

void PeriodicTableTest::escapeClearsTheSearchAndAClickTakesTheMarkAway() {
    Periodic periodic;
    periodic.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(periodic.screen));
    auto* find = control<QLineEdit>(periodic.screen, QStringLiteral("txtFind"));
    find->setFocus();
    // "xyz" leaves a no-match message; Escape must clear both the text and that status message.
    QTest::keyClicks(find, QStringLiteral("xyz"));
    QTest::keyClick(find, Qt::Key_Escape);
    QCOMPARE(find->text(), QString());
    QCOMPARE(periodic.screen->statusBar()->currentMessage(), QString());

    QTest::keyClicks(find, QStringLiteral("Fe"));
    auto* iron = control<ElementButton>(periodic.screen, QStringLiteral("Command35"));
    QVERIFY(iron->isMarked());
    QTest::keyClick(find, Qt::Key_Return);
    // Escape on the focused button after Return clears the search and the mark, but not the
    // details.
    QTest::keyClick(iron, Qt::Key_Escape);
    QCOMPARE(find->text(), QString());
    QVERIFY(!iron->isMarked());
    // The details stay; only the search is gone.
    QCOMPARE(periodic.fields().first(), QStringLiteral("Element Name: Iron"));

    // A search marks iron again; clicking the marked button must take the mark away.
    QTest::keyClicks(find, QStringLiteral("Fe"));
    periodic.click("Command35");
    QVERIFY(!iron->isMarked());
}

void PeriodicTableTest::atTheDefaultFontTheElementButtonsKeepTheirSize() {
    Periodic periodic;
    for (const norq::ElementRecord& element : norq::elementRecords())
        QCOMPARE(control<ElementButton>(periodic.screen, element.button)->size(), QSize(36, 36));
    QCOMPARE(control<ElementButton>(periodic.screen, QStringLiteral("Command132"))->size(),
             QSize(36, 36));
}

void PeriodicTableTest::atALargeFontEveryCaptionFitsItsButton() {
    // Declared before Periodic, so the font object exists while the screen is built and outlives
    // the fixture.
    ApplicationFont large(14);
    Periodic periodic;
    const QSize side = control<ElementButton>(periodic.screen, QStringLiteral("Command2"))->size();
    QCOMPARE(side.width(), side.height());
    for (const ElementButton* button : periodic.screen->findChildren<ElementButton*>()) {
        const QFontMetrics metrics = button->fontMetrics();
        // Room is left for the frame and the focus ring on both sides.
        const QRect room = button->contentsRect().adjusted(3, 3, -3, -3);
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width(),
                 qPrintable(button->text()));
        QVERIFY2(metrics.height() <= room.height(), qPrintable(button->text()));
        // Captions of three characters or fewer belong to element buttons and placeholders, which
        // must all share hydrogen's square size; the longer legend captions may be any size.
        if (button->text().size() <= 3) // the element buttons and placeholders: one size
            QCOMPARE(button->size(), side);
    }
}

void PeriodicTableTest::choosingAnElementKeepsTheWindowWidth_data() {
    QTest::addColumn<int>("pointSize");
    // The row named "default font" passes 0 to ApplicationFont.
    QTest::newRow("default font") << 0;
    QTest::newRow("14 pt") << 14;
}

void PeriodicTableTest::choosingAnElementKeepsTheWindowWidth() {
    QFETCH(int, pointSize);
    ApplicationFont font(pointSize);
    Periodic periodic;
    settle(periodic.screen);
    // The width is taken after settle, so a resize from the first layout pass does not count as a
    // change.
    const int width = periodic.screen->width();
    const auto labels =
        periodic.screen->findChild<QGroupBox*>(QStringLiteral("Frame2"))->findChildren<QLabel*>();
    for (const norq::ElementRecord& element : norq::elementRecords()) {
        periodic.click(qPrintable(element.button));
        settle(periodic.screen);
        // After each click and settle, the window must keep its first width and each details label
        // must show its whole text.
        QVERIFY2(periodic.screen->width() == width, qPrintable(element.symbol));
        for (const QLabel* label : labels)
            QVERIFY2(showsWholeText(label), qPrintable(element.symbol + u' ' + label->text()));
    }
}

QTEST_MAIN(PeriodicTableTest)
#include "tst_periodictable.moc"
