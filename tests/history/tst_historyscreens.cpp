/*
 * Drives the history screens through their buttons and menus, then checks captions, layout, the
 * documents shown and what the shell recorded. Each test builds a HistoryShell, which registers
 * the history screens in the fixture's catalogue, writes a two-line civil war document into the
 * program folder, shows the hub and navigates from it to the history main screen. Clicks go
 * through QTest. Results are read from the catalogue's loaded screens, from widgets found by
 * object name, and from the fixture's services, which record message boxes and web addresses and
 * supply answers to questions. Documents are written before the page that reads them opens, and
 * FillWatch records when a reading box is filled relative to which screens are visible.
 */
#include "history/registration.h"
#include "shell/commoncommands.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using norq::MessageAnswer;
using norq::MessageButtons;
using norq::MessageIcon;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

// The civil war box after the document from the constructor is loaded: the CRLF line ends are
// dropped and the lines run together. The space before the first line end becomes the single space
// between the sentences, and the final line end leaves nothing behind.
const QString civilWarText = QStringLiteral(
    "The war began at Fort Sumter, South Carolina, in April 1861. It ended in 1865, after "
    "four years.");

// The history helper, opened from the hub, with the documents the tests read.
class HistoryShell : public ShellFixture {
public:
    // Registration comes first so that the catalogue knows the forms, and the document is written
    // before any history page opens. History main is reached from the hub through navigate, which
    // leaves the hub hidden.
    HistoryShell() {
        norq::registerHistoryScreens(catalogue());
        // By line: commas and blanks stay, the line ends go.
        write(QStringLiteral("AmericanCivilWar.txt"),
              "The war began at Fort Sumter, South Carolina, in April 1861. \r\n"
              "It ended in 1865, after four years.\r\n");
        catalogue().show(QStringLiteral("frmHomeworkMain"));
        catalogue().navigate(*screen(QStringLiteral("frmHomeworkMain")),
                             QStringLiteral("frmHistoryMain"));
    }

    // Writes into the program folder, where the pages read their documents; the file is flushed
    // and closed when the QFile goes out of scope, before the caller reads it. A failed open fails
    // the test and returns from write only.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(programDirectory() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Returns null when the form is not loaded, which visible() treats as not visible.
    Screen* screen(const QString& form) { return catalogue().loadedScreen(form); }
    bool visible(const QString& form) {
        Screen* loaded = screen(form);
        return loaded && loaded->isVisible();
    }

    // Names form.button in the failure message when the button is missing, so a failed click
    // points at the control.
    void click(const QString& form, const QString& button) {
        auto* found = control<QPushButton>(screen(form), button);
        QVERIFY2(found, qPrintable(form + u'.' + button));
        QTest::mouseClick(found, Qt::LeftButton);
    }
};

QString textOf(Screen* screen, const QString& box) {
    return control<QPlainTextEdit>(screen, box)->toPlainText();
}

// Records, each time the box is filled, whether the page was on screen and `behind` was
// not: the pages are shown before they are read into.
class FillWatch {
public:
    QStringList fills;
    // Empty text is ignored because clearing a box also emits textChanged. Each non-empty fill
    // adds one entry such as "shown gone", meaning that the page was visible and the screen behind
    // it was not.
    FillWatch(HistoryShell& shell, const QString& form, const QString& behind) {
        auto* box = control<QPlainTextEdit>(shell.screen(form), QStringLiteral("Text1"));
        // The box is the connection's context, so the slot stops when the box is destroyed; the
        // lambda holds the shell by reference, so the watch must not outlive the shell.
        m_connection = QObject::connect(box, &QPlainTextEdit::textChanged, box,
                                        [this, &shell, form, behind, box] {
                                            if (!box->toPlainText().isEmpty())
                                                fills << QStringLiteral("%1 %2").arg(
                                                    shell.visible(form) ? "shown" : "hidden",
                                                    shell.visible(behind) ? "visible" : "gone");
                                        });
    }
    // Disconnecting here ensures that the lambda, which captures this, never runs after the watch
    // is gone.
    ~FillWatch() { QObject::disconnect(m_connection); }
    // Copying is removed because a copy would share a connection whose lambda writes into the
    // original's fills.
    FillWatch(const FillWatch&) = delete;
    FillWatch& operator=(const FillWatch&) = delete;

private:
    QMetaObject::Connection m_connection;
};

// The fixture's recorded surprises, one per line, become the failure text; the check passes only
// when none were recorded.
void checkNoSurprises(const ShellFixture& shell) {
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

} // namespace

class HistoryScreensTest : public QObject {
    Q_OBJECT
private slots:
    void historyMainShowsItsTextsAndCommands();
    void historyMainOpensEachTopicAndEachTopicLeadsBack_data();
    void historyMainOpensEachTopicAndEachTopicLeadsBack();
    void canadaShowsItsFactsExactly();
    void civilWarReloadsOncePerPressAndShowsItsCommas();
    void civilWarShowsItsCaptionsAndAboutAtOnce();
    void everyAmendmentButtonShowsItsOwnAmendment();
    void amendmentLookUpKeepsTheLastAmendmentAcrossBackButNotExit();
    void amendmentLookUpShowsItsTextsAndAbout();
    void anAmendmentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce_data();
    void anAmendmentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce();
    void eachTudorButtonShowsItsOwnPageAndDocument_data();
    void eachTudorButtonShowsItsOwnPageAndDocument();
    void tudorScreenShowsItsTexts();
    void tudorExitAnsweredNoLeavesEverythingAsItWas();
    void readingBoxesAreReadOnlyAndWrap_data();
    void readingBoxesAreReadOnlyAndWrap();
    void everyReadingBoxFindsAndZoomsFromTheKeyboard_data();
    void everyReadingBoxFindsAndZoomsFromTheKeyboard();
};

void HistoryScreensTest::historyMainShowsItsTextsAndCommands() {
    HistoryShell shell;
    Screen* main = shell.screen(QStringLiteral("frmHistoryMain"));
    // Navigating from the hub shows history main and hides the hub.
    QVERIFY(shell.visible(QStringLiteral("frmHistoryMain")));
    QVERIFY(!shell.visible(QStringLiteral("frmHomeworkMain")));
    QCOMPARE(main->windowTitle(), QStringLiteral("Norq Zudaved Arudud"));
    QCOMPARE(control<QLabel>(main, QStringLiteral("Label1"))->text(),
             QStringLiteral("Welcome to Norq Zudaved Arudud 1.3. This version has information on "
                            "the Tudor family of England,  the American Civil War and  US "
                            "Constitutional Ammendments."));
    QCOMPARE(control<QLabel>(main, QStringLiteral("Label2"))->text(),
             QStringLiteral("Norq Zudaved Arudud 1.3"));
    QCOMPARE(control<QGroupBox>(main, QStringLiteral("Frame2"))->title(),
             QStringLiteral("Introduction"));
    QCOMPARE(control<QGroupBox>(main, QStringLiteral("Frame1"))->title(),
             QStringLiteral("Navigation"));
    // Three topics in a row, Canada below the first.
    auto* amendments = control<QWidget>(main, QStringLiteral("Command2"));
    auto* civilWar = control<QWidget>(main, QStringLiteral("Command3"));
    auto* tudors = control<QWidget>(main, QStringLiteral("Command4"));
    auto* canada = control<QWidget>(main, QStringLiteral("Command5"));
    QCOMPARE(civilWar->y(), amendments->y());
    QCOMPARE(tudors->y(), amendments->y());
    QVERIFY(amendments->x() < civilWar->x() && civilWar->x() < tudors->x());
    QCOMPARE(canada->x(), amendments->x());
    QVERIFY(canada->y() > amendments->y());

    // Menu object names and their captions, where the ampersand marks the access key.
    const std::pair<const char*, const char*> menus[] = {
        {"mnuFile", "&File"},       {"mnuExit", "Exit"},
        {"mnuUpdates", "&Updates"}, {"mnuSupport", "&Technical Support"},
        {"mnuHelp", "&Help"},       {"mnuAbout", "About"}};
    for (const auto& [name, caption] : menus)
        QCOMPARE(menuEntry(main, QString::fromLatin1(name))->text(), QString::fromLatin1(caption));
    // Updates and Support are commands in their own right, not submenus.
    QVERIFY(!menuEntry(main, QStringLiteral("mnuUpdates"))->menu());
    QVERIFY(!menuEntry(main, QStringLiteral("mnuSupport"))->menu());

    // Updates and Support each record a web address, in that order; About records a message box.
    QVERIFY(chooseMenu(main, QStringLiteral("mnuUpdates")));
    QVERIFY(chooseMenu(main, QStringLiteral("mnuSupport")));
    QVERIFY(chooseMenu(main, QStringLiteral("mnuAbout")));
    const auto& services = shell.services();
    // The product page address comes from Updates and the makers' site from Support, following the
    // order in which the entries were chosen.
    QCOMPARE(services.webAddresses().at(0).address,
             norq::webAddress(norq::WebPage::HistoryProductPage));
    QCOMPARE(services.webAddresses().at(1).address, norq::webAddress(norq::WebPage::MakersSite));
    QCOMPARE(services.messageBoxes().size(), std::size_t(1));
    QCOMPARE(services.messageBoxes().front().title, QStringLiteral("About"));
    QCOMPARE(services.messageBoxes().front().buttons, MessageButtons::Ok);

    // Exit unloads history main outright.
    QVERIFY(chooseMenu(main, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("frmHistoryMain")));
    QCOMPARE(services.messageBoxes().size(), std::size_t(1)); // Exit asked nothing
    checkNoSurprises(shell);
}

void HistoryScreensTest::historyMainOpensEachTopicAndEachTopicLeadsBack_data() {
    // Each row gives the main button, its caption, the form it opens, and that form's back button
    // with its caption. The hub row has no back button, because the hub is reached by leaving
    // history main.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("backCaption");
    QTest::newRow("amendments") << "Command2"
                                << "U.S.A Constitutional Ammendments"
                                << "Ammendment"
                                << "Command1"
                                << "&Back To Main Menu";
    QTest::newRow("civil war") << "Command3"
                               << "The American Civil War"
                               << "AmericanCivilWar"
                               << "Command1"
                               << "&Back to Main";
    QTest::newRow("tudors") << "Command4"
                            << "The Tudor Family of England"
                            << "TudorMain"
                            << "Command1"
                            << "&Back To Main Menu";
    QTest::newRow("canada") << "Command5"
                            << "Quick Facts on Canada"
                            << "Canada"
                            << "Command1"
                            << "&Back To History Main";
    QTest::newRow("the hub") << "Command1"
                             << "&Back to Ridovido Main"
                             << "frmHomeworkMain"
                             << ""
                             << "";
}

void HistoryScreensTest::historyMainOpensEachTopicAndEachTopicLeadsBack() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, topic);
    QFETCH(QString, back);
    QFETCH(QString, backCaption);
    HistoryShell shell;
    const QString main = QStringLiteral("frmHistoryMain");
    QCOMPARE(control<QPushButton>(shell.screen(main), button)->text(), caption);
    shell.click(main, button);
    QVERIFY(shell.visible(topic));
    QVERIFY(!shell.visible(main));
    // The hub row stops once the hub is shown and history main is hidden.
    if (back.isEmpty())
        return;
    QCOMPARE(control<QPushButton>(shell.screen(topic), back)->text(), backCaption);
    // Back hides the topic and shows history main again.
    shell.click(topic, back);
    QVERIFY(shell.visible(main));
    QVERIFY(!shell.visible(topic));
    QVERIFY(shell.catalogue().isLoaded(topic)); // hidden, not unloaded
    checkNoSurprises(shell);
}

void HistoryScreensTest::canadaShowsItsFactsExactly() {
    HistoryShell shell;
    // Command5 opens the Canada page.
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command5"));
    Screen* canada = shell.screen(QStringLiteral("Canada"));
    QCOMPARE(canada->windowTitle(), QStringLiteral("Norq Zudaved Arudud - Quick Facts on Canada"));
    // Label names and texts exactly as the page holds them, spacing and tab included; the list
    // follows the field names, not their places on screen.
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Canada"},
        {"Label2", "Population: 33,098,932 (July 2006 est.)"},
        {"Label3", "Capital City: Ottawa"},
        {"Label4", "Coastline: 202,080 km"},
        {"Label5", "Number of Provinces: 10"},
        {"Label6", "Number of Territories: 3"},
        {"Label8", "Official languages \tEnglish, French"},
        {"Label7", "British Columbia -Victoria"},
        {"Label9", "Alberta - Edmonton"},
        {"Label10", "Saskatchewan - Regina"},
        {"Label11", "Manitoba - Winnipeg"},
        {"Label12", "Ontario - Toronto"},
        {"Label13", "Quebec - Quebec City"},
        {"Label14", "New Brunswick - Fredericton"},
        {"Label15", "Nova Scotia - Halifax"},
        {"Label16", "Prince Edward Island - Charlottetown"},
        {"Label17", "Newfoundland and Labrador - St. John's"},
        {"Label27", "Yukon - Whitehorse"},
        {"Label26", "Northwest Territories - Yellowknife"},
        {"Label25", "Nunavut - Iqaluit"},
    };
    for (const auto& [name, caption] : labels)
        QCOMPARE(control<QLabel>(canada, QString::fromLatin1(name))->text(),
                 QString::fromLatin1(caption));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame1", "Flag of Canada"},
        {"Frame2", "Provinces And Their Capitals"},
        {"Frame3", "Territories And Their Capitals"}};
    for (const auto& [name, caption] : frames)
        QCOMPARE(control<QGroupBox>(canada, QString::fromLatin1(name))->title(),
                 QString::fromLatin1(caption));
    // The provinces stand top to bottom in their frame, the territories in theirs.
    auto* provinces = control<QGroupBox>(canada, QStringLiteral("Frame2"));
    // Label17, the last province, sits in the provinces frame.
    QCOMPARE(control<QLabel>(canada, QStringLiteral("Label17"))->parentWidget(), provinces);
    // The first province stands above the last one.
    QVERIFY(control<QLabel>(canada, QStringLiteral("Label7"))->y() <
            control<QLabel>(canada, QStringLiteral("Label17"))->y());
    // Label25, a territory, sits in the territories frame.
    QCOMPARE(control<QLabel>(canada, QStringLiteral("Label25"))->parentWidget(),
             control<QGroupBox>(canada, QStringLiteral("Frame3")));
    QCOMPARE(control<QWidget>(canada, QStringLiteral("Image1"))->accessibleName(),
             QStringLiteral("Flag of Canada"));
    QCOMPARE(menuEntry(canada, QStringLiteral("mnuExit"))->text(), QStringLiteral("&Exit"));
    // Exit unloads the Canada page and asks no question.
    QVERIFY(chooseMenu(canada, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("Canada")));
    QVERIFY(shell.services().messageBoxes().empty());
}

void HistoryScreensTest::civilWarReloadsOncePerPressAndShowsItsCommas() {
    HistoryShell shell;
    const QString main = QStringLiteral("frmHistoryMain");
    const QString page = QStringLiteral("AmericanCivilWar");
    shell.click(main, QStringLiteral("Command3"));
    // The first press shows civilWarText, taken from the constructor's document.
    QCOMPARE(textOf(shell.screen(page), QStringLiteral("Text1")), civilWarText);

    // The watch is created after the first fill, so only the fills from later presses are
    // recorded, with the page checked against history main.
    FillWatch watch(shell, page, main);
    shell.click(page, QStringLiteral("Command1"));
    QVERIFY(shell.visible(main));
    // A changed document shows on the next press, once.
    shell.write(QStringLiteral("AmericanCivilWar.txt"), "Lee surrendered, 9 April 1865.");
    shell.click(main, QStringLiteral("Command3"));
    QCOMPARE(textOf(shell.screen(page), QStringLiteral("Text1")),
             QStringLiteral("Lee surrendered, 9 April 1865."));
    // A second round trip with the document unchanged still fills the box once more.
    shell.click(page, QStringLiteral("Command1"));
    shell.click(main, QStringLiteral("Command3"));
    QCOMPARE(textOf(shell.screen(page), QStringLiteral("Text1")),
             QStringLiteral("Lee surrendered, 9 April 1865."));
    // Two entries: one fill per later press and never two within a press, each made with the page
    // up and history main already gone.
    QCOMPARE(watch.fills, QStringList(2, QStringLiteral("shown gone")));
    QVERIFY(shell.services().messageBoxes().empty());
}

void HistoryScreensTest::civilWarShowsItsCaptionsAndAboutAtOnce() {
    HistoryShell shell;
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command3"));
    Screen* page = shell.screen(QStringLiteral("AmericanCivilWar"));
    QCOMPARE(page->windowTitle(), QStringLiteral("The American Civil War - Zudaved Arudud 1.3"));
    QCOMPARE(control<QGroupBox>(page, QStringLiteral("Frame1"))->title(),
             QStringLiteral("Unionist Leader Preisdent Abe Lincoln"));
    QCOMPARE(control<QGroupBox>(page, QStringLiteral("Frame2"))->title(),
             QStringLiteral("Confederate President Jefferson Davis"));
    QCOMPARE(control<QGroupBox>(page, QStringLiteral("Frame3"))->title(),
             QStringLiteral("Disclaimer"));
    const QString credit = control<QLabel>(page, QStringLiteral("Label1"))->text();
    const QString middle = QStringLiteral(
        " for the usage of his work in this section of the program. See more of his work and "
        "more indepth information of the American Civil War at ");
    // Only the opening, the middle and the presence of more text after the middle are pinned; the
    // names and address around them are not.
    QVERIFY2(credit.startsWith(QStringLiteral("Pellanor would like to thank ")) &&
                 credit.contains(middle) && !credit.endsWith(middle),
             qPrintable(credit));
    // Each image needs a non-empty accessible name.
    QVERIFY(!control<QWidget>(page, QStringLiteral("Image1"))->accessibleName().isEmpty());
    QVERIFY(!control<QWidget>(page, QStringLiteral("Image2"))->accessibleName().isEmpty());

    // Help is a top-level entry that opens the About box directly.
    QAction* help = menuEntry(page, QStringLiteral("mnuHelp"));
    QCOMPARE(help->text(), QStringLiteral("Help"));
    QVERIFY(!help->menu()); // the entry itself is the command
    help->trigger();
    QCOMPARE(shell.services().messageBoxes().size(), std::size_t(1));
    QCOMPARE(shell.services().messageBoxes().front().title, QStringLiteral("About"));
    QCOMPARE(menuEntry(page, QStringLiteral("mnuFile"))->text(), QStringLiteral("File"));
    // Exit unloads the civil war page.
    QVERIFY(chooseMenu(page, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("AmericanCivilWar")));
    checkNoSurprises(shell);
}

void HistoryScreensTest::everyAmendmentButtonShowsItsOwnAmendment() {
    HistoryShell shell;
    // Documents 1.txt to 27.txt, each holding two quoted lines ended by CRLF; the page drops the
    // quotes and the line ends, so the first reads "Amendment 1, adopted.".
    for (int number = 1; number <= 27; ++number)
        shell.write(
            QStringLiteral("%1.txt").arg(number),
            QStringLiteral("\"Amendment %1, \"\r\n\"adopted.\"\r\n").arg(number).toLatin1());
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command2"));
    Screen* lookUp = shell.screen(QStringLiteral("Ammendment"));
    auto* frame = control<QGroupBox>(lookUp, QStringLiteral("Frame1"));
    // Rows of 1 to 10, 11 to 20 and 21 to 27, ascending from left to right.
    QWidget* previous = nullptr;
    for (int number = 1; number <= 27; ++number) {
        // Amendment n has the button Command(n + 1), because Command1 is the back button.
        auto* button = control<QPushButton>(lookUp, QStringLiteral("Command%1").arg(number + 1));
        QCOMPARE(button->text(), QString::number(number));
        QCOMPARE(button->parentWidget(), frame);
        // (number − 1) % 10 is 0 for 1, 11 and 21, each of which starts a row. Every other button
        // shares its predecessor's row and stands to its right, while 11 and 21 lie below the row
        // before them.
        if (previous && (number - 1) % 10 != 0) {
            QCOMPARE(button->y(), previous->y());
            QVERIFY(button->x() > previous->x());
        } else if (previous) {
            QVERIFY(button->y() > previous->y());
        }
        previous = button;
        // Each press replaces the box text with that amendment and leaves the look-up on screen.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(textOf(lookUp, QStringLiteral("Text2")),
                 QStringLiteral("Amendment %1, adopted.").arg(number));
        QVERIFY(lookUp->isVisible());
    }
    QVERIFY(shell.services().messageBoxes().empty());
}

void HistoryScreensTest::amendmentLookUpKeepsTheLastAmendmentAcrossBackButNotExit() {
    HistoryShell shell;
    // Amendments 14 and 19, which are read by Command15 and Command20.
    shell.write(QStringLiteral("14.txt"), "\"Section 1. All persons born or naturalized\"");
    shell.write(QStringLiteral("19.txt"), "\"The right of citizens to vote\"");
    const QString main = QStringLiteral("frmHistoryMain");
    const QString form = QStringLiteral("Ammendment");
    shell.click(main, QStringLiteral("Command2"));
    // One press after another shows the second alone, and the same press twice shows it once.
    shell.click(form, QStringLiteral("Command15"));
    shell.click(form, QStringLiteral("Command20"));
    shell.click(form, QStringLiteral("Command20"));
    // Only the latest amendment shows, with nothing appended from the earlier presses.
    QCOMPARE(textOf(shell.screen(form), QStringLiteral("Text2")),
             QStringLiteral("The right of citizens to vote"));
    // Back hides the look-up but keeps it loaded, so reopening it shows amendment 14 from the last
    // press without another press.
    shell.click(form, QStringLiteral("Command15"));
    shell.click(form, QStringLiteral("Command1"));
    QVERIFY(shell.visible(main));
    shell.click(main, QStringLiteral("Command2"));
    QCOMPARE(textOf(shell.screen(form), QStringLiteral("Text2")),
             QStringLiteral("Section 1. All persons born or naturalized"));

    // The look-up's menu names are lower case. Exit unloads the look-up, and a fresh look-up
    // starts with an empty box.
    QVERIFY(chooseMenu(shell.screen(form), QStringLiteral("mnuexit")));
    QVERIFY(!shell.catalogue().isLoaded(form));
    // History main was hidden when the look-up opened, so it is shown again before its button is
    // pressed.
    shell.catalogue().show(main);
    shell.click(main, QStringLiteral("Command2"));
    QVERIFY(textOf(shell.screen(form), QStringLiteral("Text2")).isEmpty());
    checkNoSurprises(shell);
}

void HistoryScreensTest::amendmentLookUpShowsItsTextsAndAbout() {
    HistoryShell shell;
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command2"));
    Screen* lookUp = shell.screen(QStringLiteral("Ammendment"));
    QCOMPARE(lookUp->windowTitle(), QStringLiteral("Constitutional Ammendment Look Up"));
    QCOMPARE(control<QLabel>(lookUp, QStringLiteral("Label2"))->text(),
             QStringLiteral("United States Constitutional Amendments Look Up"));
    QCOMPARE(control<QGroupBox>(lookUp, QStringLiteral("Frame1"))->title(),
             QStringLiteral("Constitutional Ammendments"));
    QCOMPARE(control<QGroupBox>(lookUp, QStringLiteral("Frame3"))->title(),
             QStringLiteral("Search Results"));
    // Menu object names as the look-up defines them, lower case and spelled as here.
    const std::pair<const char*, const char*> menus[] = {
        {"mnufile", "File"}, {"mnuexit", "Exit"}, {"mnuhelh", "Help"}, {"mnuabout", "About"}};
    for (const auto& [name, caption] : menus)
        QCOMPARE(menuEntry(lookUp, QString::fromLatin1(name))->text(),
                 QString::fromLatin1(caption));
    QVERIFY(chooseMenu(lookUp, QStringLiteral("mnuabout")));
    const auto& about = shell.services().messageBoxes().at(0);
    // The About text keeps a trailing space, and its icon is None, unlike the information box
    // shown for a missing document.
    QVERIFY(about.text.endsWith(u' '));
    QCOMPARE(about.title, QStringLiteral("About"));
    QCOMPARE(about.buttons, MessageButtons::Ok);
    QCOMPARE(about.icon, MessageIcon::None);
}

void HistoryScreensTest::anAmendmentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce_data() {
    // Two ways in which 14.txt cannot be read: no such file exists, or a folder of that name
    // stands in its place.
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder in its place") << true;
}

void HistoryScreensTest::anAmendmentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce() {
    QFETCH(bool, folderInItsPlace);
    HistoryShell shell;
    // Amendment 19 fills the box first, so an empty box after the failed read shows that the old
    // text is cleared rather than kept.
    shell.write(QStringLiteral("19.txt"), "\"The right of citizens to vote\"");
    if (folderInItsPlace)
        QVERIFY(QDir(shell.programDirectory()).mkdir(QStringLiteral("14.txt")));
    const QString form = QStringLiteral("Ammendment");
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command2"));
    shell.click(form, QStringLiteral("Command20"));
    QVERIFY(!textOf(shell.screen(form), QStringLiteral("Text2")).isEmpty());

    // Command15 asks for 14.txt.
    shell.click(form, QStringLiteral("Command15"));
    QVERIFY(textOf(shell.screen(form), QStringLiteral("Text2")).isEmpty());
    QVERIFY(shell.visible(form));
    const auto& boxes = shell.services().messageBoxes();
    // Exactly one message box appears for the failed read.
    QCOMPARE(boxes.size(), std::size_t(1));
    // The message must quote the file name; if it does not, the full text is printed.
    QVERIFY2(boxes.front().text.contains(QStringLiteral("\"14.txt\"")),
             qPrintable(boxes.front().text));
    QCOMPARE(boxes.front().buttons, MessageButtons::Ok);
    QCOMPARE(boxes.front().icon, MessageIcon::Information);
    QCOMPARE(boxes.front().title, QStringLiteral("Document Not Found"));
    // The box belongs to the look-up screen, which stays visible.
    QCOMPARE(boxes.front().owner.data(), shell.screen(form));
    checkNoSurprises(shell);
}

void HistoryScreensTest::eachTudorButtonShowsItsOwnPageAndDocument_data() {
    // Each row gives the Tudor button, the page it opens, the monarch's name used in captions, the
    // window title and the document the page reads.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("document");
    QTest::newRow("Henry VII") << "Command2"
                               << "HenryVII"
                               << "Henry VII"
                               << "Henry VII - Tudor History - Zudaved Arudud 1.3"
                               << "HenryVII.txt";
    QTest::newRow("Henry VIII") << "Command3"
                                << "HenryVIII"
                                << "Henry VIII"
                                << "Henry VIII - Tudor History - Zudaved Arududr 1.3"
                                << "HenryVIII.txt";
    QTest::newRow("Edward VI") << "Command4"
                               << "EdwardVI"
                               << "Edward VI"
                               << "Edward VI - Tudor History - Zudaved Arudud 1.3"
                               << "EdwardVI.txt";
    QTest::newRow("Mary I") << "Command5"
                            << "MaryTudor"
                            << "Mary I"
                            << "Mary I - Tudor History - Zudaved Arudud 1.3"
                            << "MaryI.txt";
    QTest::newRow("Elizabeth I") << "Command6"
                                 << "ElizabethTudor"
                                 << "Elizabeth I"
                                 << "Elizabeth I - Tudor History - Zudaved Arudud 1.3"
                                 << "ElizabethI.txt";
}

void HistoryScreensTest::eachTudorButtonShowsItsOwnPageAndDocument() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, document);
    HistoryShell shell;
    // Every monarch has a document, so a page showing another's text would be caught.
    const QStringList documents = {"HenryVII.txt", "HenryVIII.txt", "EdwardVI.txt", "MaryI.txt",
                                   "ElizabethI.txt"};
    // Each document names itself, so "From HenryVII.txt, with commas." can only come from Henry
    // VII's file; the quotes and CRLF are dropped as on the other pages.
    for (const QString& each : documents)
        shell.write(each,
                    QStringLiteral("\"From %1, \"\r\n\"with commas.\"\r\n").arg(each).toLatin1());
    const QString expected = QStringLiteral("From %1, with commas.").arg(document);
    const QString tudor = QStringLiteral("TudorMain");
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command4"));
    // The button's caption is the monarch's name.
    QCOMPARE(control<QPushButton>(shell.screen(tudor), button)->text(), name);

    // Opening a monarch's page hides the Tudor screen.
    shell.click(tudor, button);
    Screen* page = shell.screen(form);
    QVERIFY(page && page->isVisible());
    QVERIFY(!shell.visible(tudor));
    QCOMPARE(textOf(page, QStringLiteral("Text1")), expected);
    QCOMPARE(page->windowTitle(), title);
    QCOMPARE(control<QGroupBox>(page, QStringLiteral("Frame1"))->title(), name);
    QCOMPARE(control<QLabel>(page, QStringLiteral("Label1"))->text(), name);
    // The image's accessible name includes the monarch's name.
    QVERIFY(control<QWidget>(page, QStringLiteral("Image1"))->accessibleName().contains(name));
    QVERIFY(!page->menuWidget()); // the monarch pages have no menu bar

    // From here on the watch checks the monarch page against the Tudor screen, so the first fill
    // is not counted.
    FillWatch watch(shell, form, tudor);
    auto* back = control<QPushButton>(page, QStringLiteral("Command1"));
    QCOMPARE(back->text(), QStringLiteral("&Back To Tudor History"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(shell.visible(tudor));
    QVERIFY(!page->isVisible());
    // Pressing the same monarch again fills the same page object, the one the watch is attached
    // to.
    shell.click(tudor, button);
    QCOMPARE(textOf(page, QStringLiteral("Text1")), expected);
    // One fill for the second press, made with the page shown and the Tudor screen hidden.
    QCOMPARE(watch.fills, QStringList{QStringLiteral("shown gone")});
    checkNoSurprises(shell);
}

void HistoryScreensTest::tudorScreenShowsItsTexts() {
    HistoryShell shell;
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command4"));
    Screen* tudor = shell.screen(QStringLiteral("TudorMain"));
    QCOMPARE(tudor->windowTitle(), QStringLiteral("Tudor Family of England Search"));
    QCOMPARE(control<QLabel>(tudor, QStringLiteral("Label1"))->text(),
             QStringLiteral("Tudor family of England Search Instructions:  Here you can search "
                            "for information on the Tudor family which in its entirely ruled "
                            "from 1485 - 1603 AD. You can search for history on all of the "
                            "members of one of Englands most powerful families."));
    QCOMPARE(control<QLabel>(tudor, QStringLiteral("Label2"))->text(),
             QStringLiteral("The Tudor Rose  was created from the aftermath of the War of the "
                            "Roses, the waring houses were the House of Lancaster - where Henry "
                            "VII was from, and the House of York - Richard the 3rd. The Red rose "
                            "was the symbol of the Lancasters and the White rose was the symbol "
                            "of the York. So the Tudor rose was a sign of unity between the two "
                            "houses as Henry VII's wife, Elizabeth of York was from the House of "
                            "York."));
    const QString credit = control<QLabel>(tudor, QStringLiteral("Label3"))->text();
    const QString opening = QStringLiteral(
        "Credit for the information regarding the Tudor family of England  goes to https://");
    // Only the start and the end of the credit are pinned; the address and names between them are
    // not.
    QVERIFY2(credit.startsWith(opening) &&
                 credit.endsWith(QStringLiteral(
                     ", as well as our personal thank you for allowing the usage of the "
                     "information, and images  in this program.")),
             qPrintable(credit));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame1", "Introduction"}, {"Frame2", "Navigation"}, {"Frame3", "The Tudor Rose"}};
    for (const auto& [name, caption] : frames)
        QCOMPARE(control<QGroupBox>(tudor, QString::fromLatin1(name))->title(),
                 QString::fromLatin1(caption));
    // The rose image sits in the Tudor Rose frame.
    QCOMPARE(control<QWidget>(tudor, QStringLiteral("Image1"))->parentWidget(),
             control<QGroupBox>(tudor, QStringLiteral("Frame3")));
    // The five monarchs in one row, left to right.
    int previousLeft = -1;
    // Command2 to Command6 share Command2's height, and each stands further right than the one
    // before; previousLeft starts at -1, so the first button passes at any x from 0.
    for (int number = 2; number <= 6; ++number) {
        auto* button = control<QPushButton>(tudor, QStringLiteral("Command%1").arg(number));
        QCOMPARE(button->y(), control<QWidget>(tudor, QStringLiteral("Command2"))->y());
        QVERIFY(button->x() > previousLeft);
        previousLeft = button->x();
    }
    const std::pair<const char*, const char*> menus[] = {
        {"mnuFile", "File"}, {"mnuExit", "Exit"}, {"mnuHelp", "Help"}, {"mnuAbout", "About"}};
    for (const auto& [name, caption] : menus)
        QCOMPARE(menuEntry(tudor, QString::fromLatin1(name))->text(), QString::fromLatin1(caption));
    // About records a message box titled About, the first box of this test.
    QVERIFY(chooseMenu(tudor, QStringLiteral("mnuAbout")));
    QCOMPARE(shell.services().messageBoxes().at(0).title, QStringLiteral("About"));
}

void HistoryScreensTest::tudorExitAnsweredNoLeavesEverythingAsItWas() {
    HistoryShell shell;
    // Mary I's document, read by the MaryTudor page that Command5 opens.
    shell.write(QStringLiteral("MaryI.txt"), "\"Mary I reigned from 1553 to 1558.\"");
    const QString tudor = QStringLiteral("TudorMain");
    shell.click(QStringLiteral("frmHistoryMain"), QStringLiteral("Command4"));
    shell.click(tudor, QStringLiteral("Command5"));
    // Back returns to the Tudor screen and leaves MaryTudor loaded but hidden.
    shell.click(QStringLiteral("MaryTudor"), QStringLiteral("Command1"));
    // The loaded forms before the quit question, kept for comparison after a No.
    const QStringList loaded = shell.catalogue().loadedForms();

    // The fixture answers the next question No, and Exit on the Tudor screen asks before quitting.
    shell.services().answerNextQuestion(MessageAnswer::No);
    QVERIFY(chooseMenu(shell.screen(tudor), QStringLiteral("mnuExit")));
    const auto& question = shell.services().messageBoxes().back();
    QCOMPARE(question.text, QStringLiteral("Are you sure that you want to quit?"));
    QCOMPARE(question.title, QStringLiteral("Quit?"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::None);
    // After No, the same forms stay loaded, the Tudor screen stays up and Mary's page keeps its
    // text.
    QCOMPARE(shell.catalogue().loadedForms(), loaded);
    QVERIFY(shell.visible(tudor));
    QVERIFY(!shell.visible(QStringLiteral("MaryTudor")));
    QCOMPARE(textOf(shell.screen(QStringLiteral("MaryTudor")), QStringLiteral("Text1")),
             QStringLiteral("Mary I reigned from 1553 to 1558."));

    // A Yes to the same question unloads the Tudor screen.
    shell.services().answerNextQuestion(MessageAnswer::Yes);
    QVERIFY(chooseMenu(shell.screen(tudor), QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(tudor));
    checkNoSurprises(shell);
}

void HistoryScreensTest::readingBoxesAreReadOnlyAndWrap_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::newRow("amendments") << "Ammendment"
                                << "Text2";
    QTest::newRow("civil war") << "AmericanCivilWar"
                               << "Text1";
    QTest::newRow("a monarch") << "ElizabethTudor"
                               << "Text1";
}

void HistoryScreensTest::readingBoxesAreReadOnlyAndWrap() {
    QFETCH(QString, form);
    QFETCH(QString, box);
    HistoryShell shell;
    // The page is never shown here, so the box settings are checked as the page builds them.
    auto* text = control<QPlainTextEdit>(shell.catalogue().screen(form), box);
    QVERIFY(text->isReadOnly());
    // A vertical bar always shows, and long lines wrap at the box width instead of scrolling
    // sideways.
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!text->accessibleName().isEmpty());
}

void HistoryScreensTest::everyReadingBoxFindsAndZoomsFromTheKeyboard_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("opener"); // a button of the page that reads the document
    // The look-up fills its box only on a button press, so its row names Command2, which reads
    // 1.txt; the other pages read their document on opening and need no opener.
    QTest::newRow("amendments") << "Ammendment"
                                << "Text2"
                                << "1.txt"
                                << "Command2";
    QTest::newRow("civil war") << "AmericanCivilWar"
                               << "Text1"
                               << "AmericanCivilWar.txt" << QString();
    // Each monarch page paired with the document it reads.
    const char* const monarchs[][2] = {{"HenryVII", "HenryVII.txt"},
                                       {"HenryVIII", "HenryVIII.txt"},
                                       {"EdwardVI", "EdwardVI.txt"},
                                       {"MaryTudor", "MaryI.txt"},
                                       {"ElizabethTudor", "ElizabethI.txt"}};
    for (const auto& [form, document] : monarchs)
        QTest::newRow(form) << form << "Text1" << document << QString();
}

void HistoryScreensTest::everyReadingBoxFindsAndZoomsFromTheKeyboard() {
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(QString, document);
    QFETCH(QString, opener);
    HistoryShell shell;
    // "crown" appears in three cases, so the find must ignore case to count all three.
    shell.write(document, "The Crown and the crown and the CROWN jewels.");
    // The page is shown straight through the catalogue, without navigation.
    QVERIFY(shell.catalogue().show(form));
    Screen* page = shell.screen(form);
    if (!opener.isEmpty())
        shell.click(form, opener);
    // Key presses need an active window with a focus widget to receive them.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto* text = control<QPlainTextEdit>(page, box);
    QCOMPARE(text->toPlainText(), QStringLiteral("The Crown and the crown and the CROWN jewels."));

    // From the page's first control, wherever the focus is.
    auto* find = control<QLineEdit>(page, QStringLiteral("txtFind"));
    QVERIFY(!find->isVisible());
    // Ctrl+F is sent to whatever widget holds focus and must open the find bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->isVisible());
    QTest::keyClicks(find, QStringLiteral("crown"));
    // Shift+Return steps backwards; the expected state is the third match of three, the upper-case
    // "CROWN", selected, with all three matches marked as extra selections.
    QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(control<QLabel>(page, QStringLiteral("lblFindCount"))->text(),
             QStringLiteral("3 of 3"));
    QCOMPARE(text->extraSelections().size(), 3);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("CROWN"));
    // Escape hides the bar and removes the match marks.
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    QVERIFY(text->extraSelections().isEmpty());

    const qreal size = text->font().pointSizeF();
    // Ctrl+Plus grows the font by one point, and Ctrl+0 returns it to the size it had before.
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(text->font().pointSizeF(), size + 1);
    QTest::keyClick(text, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(text->font().pointSizeF(), size);
    checkNoSurprises(shell);
}

// Widget tests need a full QApplication, so this file uses QTEST_MAIN rather than the GUI-less
// main of the element tests.
QTEST_MAIN(HistoryScreensTest)
#include "tst_historyscreens.moc"
