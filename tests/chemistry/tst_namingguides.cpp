/*
 * Checks the three naming guide screens, Ionic, Terms and Covalent, reached from the chemistry
 * main screen. Helpers open a guide through the catalogue's navigate, test visibility by form
 * name, click a named button and read what any named control shows. With them, most checks become
 * table rows of form, control name, index and exact text. Further tests walk the Back buttons
 * between the guides and the main screen, answer the Exit question both ways through the shell's
 * scripted answers and open About twice. They also check the covalent prefix list constant against
 * its display box and make sure nothing on a guide can be edited.
 */
#include "chemistry/namingguidedefinition.h"
#include "chemistry/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using norq::MessageAnswer;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

// The three guide forms; the Exit and About tests take one data row from each.
const QStringList guides = {QStringLiteral("Ionic"), QStringLiteral("Terms"),
                            QStringLiteral("Covalent")};

// Registers the chemistry screens, shows the main screen, navigates from it to form, and returns
// the loaded form.
Screen* openFromChemistryMain(ShellFixture& shell, const QString& form) {
    norq::registerChemistryScreens(shell.catalogue());
    shell.catalogue().show(QStringLiteral("frmChemistry"));
    // The main screen is shown first so that there is a loaded frmChemistry to navigate from.
    shell.catalogue().navigate(*shell.catalogue().loadedScreen(QStringLiteral("frmChemistry")),
                               form);
    return shell.catalogue().loadedScreen(form);
}

// False both for a form that is not loaded and for one that is loaded but hidden.
bool isVisible(ShellFixture& shell, const QString& form) {
    const Screen* screen = shell.catalogue().loadedScreen(form);
    return screen && screen->isVisible();
}

void click(const Screen* screen, const QString& button) {
    QTest::mouseClick(control<QPushButton>(screen, button), Qt::LeftButton);
}

// What a control shows: a window's title, a frame's title, a caption or a menu entry.
QString shownText(const Screen* screen, const QString& name, int index) {
    // An empty name asks for the window title.
    if (name.isEmpty())
        return screen->windowTitle();
    // Names starting with mnu are menu entries, found through menuEntry rather than as child
    // widgets.
    if (name.startsWith(u"mnu"))
        return menuEntry(screen, name)->text();
    const QList<QWidget*> members = screen->findChildren<QWidget*>(name);
    // Problems return marker text in angle brackets instead of failing, so QCOMPARE prints what
    // went wrong beside the expected caption.
    if (index >= members.size())
        return QStringLiteral("<no %1 (%2)>").arg(name).arg(index);
    QWidget* member = members.at(index);
    // When several widgets share a name, each must carry an index property equal to its position
    // in the findChildren list; a lone widget at index 0 skips this check. For example, Ionic's
    // Label5 has four members, and the third one found must have index 2.
    if (index > 0 || members.size() > 1)
        if (member->property("index").toInt() != index)
            return QStringLiteral("<%1 (%2) out of order>").arg(name).arg(index);
    if (auto* label = qobject_cast<QLabel*>(member))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(member))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(member))
        return frame->title();
    // A named widget that is not a label, button or frame yields a marker.
    return QStringLiteral("<%1 shows no text>").arg(name);
}

} // namespace

class NamingGuidesTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsExact_data();
    void everyTextIsExact();
    void ionicNoteOnSulfateIsNinetyNineCharacters();
    void termsReturnsToIonicAndIonicToChemistryMain();
    void covalentReturnsToChemistryMain();
    void exitAsksAndNoLeavesTheScreenAsItWas_data();
    void exitAsksAndNoLeavesTheScreenAsItWas();
    void aboutShowsOneChemistryAboutWindowBesideTheGuide_data();
    void aboutShowsOneChemistryAboutWindowBesideTheGuide();
    void prefixListKeepsItsLineBreaksAndShowsTenLines();
    void nothingOnTheGuidesIsEditable();
};

void NamingGuidesTest::everyTextIsExact_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name"); // empty: the window title
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // An index of -1 marks a control that stands alone. The row name leaves the index out and 0 is
    // passed on, so shownText takes the first and only match.
    const auto row = [](const char* form, const char* name, int index, const char* expected) {
        const QString rowName = index < 0 ? QStringLiteral("%1 %2").arg(form, name)
                                          : QStringLiteral("%1 %2(%3)").arg(form, name).arg(index);
        // newRow takes a C string, hence qPrintable on the built name.
        QTest::newRow(qPrintable(rowName)) << QString::fromLatin1(form) << QString::fromLatin1(name)
                                           << std::max(index, 0) << QString::fromLatin1(expected);
    };
    // Captions are kept exactly, misspellings and doubled blanks included, since each is compared
    // character for character.
    row("Ionic", "", -1, "Norq Chemistry Helper - Naming Ionic Compounds");
    row("Ionic", "Command1", -1, "&Back");
    row("Ionic", "Frame1", -1, "What is an Ionic Compound?");
    row("Ionic", "Label1", -1,
        "Ionic compounds are elements held together by Ionic bonds in a lattice structure. They "
        "work in a sense of give and take, meaning there are positive and negative charges to  "
        "ions. A negative would attach itself to a positive and a positive to negative to try to "
        "counter balance their charge. Ionic bonds with the same charge such as all positive or "
        "negative  do NOT happen.");
    row("Ionic", "Frame2", -1, "How do I name a Ionic Compound?");
    row("Ionic", "Label2", -1,
        "-. EXAMPLE: MgO = magnesium oxide. MgO is made up of Mg2+ and  O2-  Since they have the "
        "same charge in this case and are ions  of elements they simply cancel out the change "
        "become MgO.");
    row("Ionic", "Label3", -1,
        "- Another EXAMPLE: FeS  = iron (II) sulfide or ferrous sulfide It is made up of  Fe2+ and "
        "S2-. ");
    row("Ionic", "Command2", -1, "Some Terms you May Find Useful");
    row("Ionic", "Frame3", -1, "Some IONS you SHOULD remember");
    row("Ionic", "Label7", -1, "NO3- is nitrate.");
    row("Ionic", "Frame6", -1, "Quick Refrence");
    row("Ionic", "Label11", -1,
        "- Positively charged ions are called cations. Negatively charged ions are called anions. "
        "The cations are always named first.");
    row("Ionic", "Label12", -1,
        "- Ions can be metals or polyatomic ions. The name of the metal or positive polyatomic ion "
        "is followed by the name of the non-metal or negative polyatomic ion.");
    row("Ionic", "Label13", -1,
        "- When metals have difference ion  charges or oxidation numbers they are  named with "
        "brackets like (). For example:  copper can have a charge of  Cu+ or Cu2+. This means it "
        "can be called  copper (I) or copper (II). OR if it was something like  tin who can have "
        "a charge of  Sn2+ or  Sn4+ can be named tin (II) or tin (IV) ");
    row("Ionic", "Label4", -1,
        "- Other example is FeO is iron(II) oxide and Fe2O3 is iron(III) oxide. ");
    // Label5 on Ionic is a set of four labels sharing one name, checked in index order.
    row("Ionic", "Label5", 0, "More examples: Fe2(CO3)3 = iron(III) carbonate");
    row("Ionic", "Label5", 1, "More examples: Ti(ClO4)4 = titanium(IV) perchlorate");
    row("Ionic", "Label5", 2, "More examples: CaSO4 = calcium sulfate");
    row("Ionic", "Label5", 3, "More examples: PbC2O4 = lead(II) oxalate");

    row("Terms", "", -1, "Norq Chemistry Helper - Terms and Refrences");
    row("Terms", "Command1", -1, "&Back");
    row("Terms", "Frame1", -1, "Terms");
    row("Terms", "Label1", -1, "Positively charged ions are called cations");
    row("Terms", "Label2", -1, "Negatively charged ions are called anions");
    row("Terms", "Label3", -1,
        "Negatively charged elements have the suffix -ide: Examples can be (oxide (O2-), sulfide "
        "(S2-), fluoride (F-), chloride (Cl-), bromide (Br-), iodide (I-), nitride (N3-), hydride "
        "(H-) )");
    row("Terms", "Label4", -1, "Valency: An element  that has only one possible charge");

    row("Covalent", "", -1, "Norq Chemistry Helper - Naming Binary Covalent Compounds");
    row("Covalent", "Frame1", -1, "Instructions");
    row("Covalent", "Label1", -1,
        "When labeling these types of compounds, you start by typing in how many of them by using "
        "a prefix below. Such an example is carbon dioxide, where there is 1 carbon  and 2 oxygen "
        "- hense the \"di\". NOTE: You rarely ever call the first element mono \"1\".");
    row("Covalent", "Label2", -1,
        "Then you name the end of the   last element the same as you would  with  a monoatomic "
        "ion. ");
    row("Covalent", "Label3", -1, "Prefixes:");
    // Covalent's Label4 is likewise a three-member set.
    row("Covalent", "Label4", 0, "More examples:  P4O10  = tetraphosphorus decoxide.");
    row("Covalent", "Label4", 1, "More examples: N2O4 = dinitrogen tetroxide.");
    row("Covalent", "Label4", 2, "More examples:  SeBr2 = selenium dibromide");
    row("Covalent", "Command1", -1, "&Back");

    // Every guide carries the same File, Exit and About menu entries.
    for (const char* form : {"Ionic", "Terms", "Covalent"}) {
        row(form, "mnuFile", -1, "File");
        row(form, "mnuExit", -1, "Exit");
        row(form, "mnuAbout", -1, "About");
    }
}

void NamingGuidesTest::everyTextIsExact() {
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, expected);
    ShellFixture shell;
    norq::registerChemistryScreens(shell.catalogue());
    // The text is read from the registered screen; the test never calls show.
    const Screen* screen = shell.catalogue().screen(form);
    QVERIFY(screen);
    QCOMPARE(shownText(screen, name, index), expected);
}

void NamingGuidesTest::ionicNoteOnSulfateIsNinetyNineCharacters() {
    ShellFixture shell;
    norq::registerChemistryScreens(shell.catalogue());
    // Label6 on Ionic is checked by length and parts rather than in full. It must be 99
    // characters, begin with the sulfate formula and contain each of the three phrases below.
    const QString note =
        control<QLabel>(shell.catalogue().screen(QStringLiteral("Ionic")), QStringLiteral("Label6"))
            ->text();
    QCOMPARE(note.size(), 99);
    QVERIFY2(note.startsWith(u"SO42- is sulfate"), qPrintable(note));
    // A missing phrase is reported by name through QVERIFY2.
    for (const char* part : {"superscripts", "four oxygen atoms", "charge of -2"})
        QVERIFY2(note.contains(QString::fromLatin1(part)), part);
}

void NamingGuidesTest::termsReturnsToIonicAndIonicToChemistryMain() {
    ShellFixture shell;
    Screen* ionic = openFromChemistryMain(shell, QStringLiteral("Ionic"));
    QVERIFY(ionic && ionic->isVisible());
    // Opening a guide hides the main screen.
    QVERIFY(!isVisible(shell, QStringLiteral("frmChemistry")));

    // Two rounds show that going to Terms and back can be repeated.
    for (int round = 0; round < 2; ++round) {
        click(ionic, QStringLiteral("Command2"));
        const Screen* terms = shell.catalogue().loadedScreen(QStringLiteral("Terms"));
        QVERIFY(terms && terms->isVisible());
        QVERIFY(!ionic->isVisible());
        click(terms, QStringLiteral("Command1"));
        QVERIFY(ionic->isVisible());
        QVERIFY(!terms->isVisible());
        // Terms' Back returns to Ionic, not to the main screen.
        QVERIFY(!isVisible(shell, QStringLiteral("frmChemistry")));
    }

    // Only Ionic's own Back reaches the main screen.
    click(ionic, QStringLiteral("Command1"));
    QVERIFY(isVisible(shell, QStringLiteral("frmChemistry")));
    QVERIFY(!ionic->isVisible());
    QVERIFY(shell.catalogue().isLoaded(QStringLiteral("Ionic"))); // back hides, not unloads
    // The shell's surprises list must be empty; otherwise its entries, joined by line feeds,
    // become the failure message.
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void NamingGuidesTest::covalentReturnsToChemistryMain() {
    ShellFixture shell;
    Screen* covalent = openFromChemistryMain(shell, QStringLiteral("Covalent"));
    QVERIFY(covalent && covalent->isVisible());
    auto* back = control<QPushButton>(covalent, QStringLiteral("Command1"));
    // Covalent's Back button must sit inside Frame1.
    QVERIFY(control<QGroupBox>(covalent, QStringLiteral("Frame1"))->isAncestorOf(back));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(isVisible(shell, QStringLiteral("frmChemistry")));
    QVERIFY(!covalent->isVisible());
}

void NamingGuidesTest::exitAsksAndNoLeavesTheScreenAsItWas_data() {
    QTest::addColumn<QString>("form");
    // Row names are the form names.
    for (const QString& form : guides)
        QTest::newRow(qPrintable(form)) << form;
}

void NamingGuidesTest::exitAsksAndNoLeavesTheScreenAsItWas() {
    QFETCH(QString, form);
    ShellFixture shell;
    norq::registerChemistryScreens(shell.catalogue());
    shell.catalogue().show(form);
    Screen* screen = shell.catalogue().loadedScreen(form);
    // Label1's text is kept to show that answering No changes nothing on the screen.
    auto* label = control<QLabel>(screen, QStringLiteral("Label1"));
    const QString before = label->text();

    auto& services = shell.services();
    // The scripted No answers the Exit question below, and the guide must stay loaded as the same
    // screen and stay visible.
    services.answerNextQuestion(MessageAnswer::No);
    QVERIFY(chooseMenu(screen, QStringLiteral("mnuExit")));
    QCOMPARE(shell.catalogue().loadedScreen(form), screen);
    QVERIFY(screen->isVisible());
    QCOMPARE(label->text(), before);

    // The scripted Yes lets Exit unload the guide.
    services.answerNextQuestion(MessageAnswer::Yes);
    QVERIFY(chooseMenu(screen, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(form));

    // Both Exit attempts asked the same Quit question, with Yes and No buttons and no icon.
    QCOMPARE(services.messageBoxes().size(), std::size_t(2));
    for (const auto& box : services.messageBoxes()) {
        QCOMPARE(box.text, QStringLiteral("Are You Sure You Wish Too Exit ?"));
        QCOMPARE(box.title, QStringLiteral("Quit"));
        QCOMPARE(box.buttons, norq::MessageButtons::YesNo);
        QCOMPARE(box.icon, norq::MessageIcon::None);
    }
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void NamingGuidesTest::aboutShowsOneChemistryAboutWindowBesideTheGuide_data() {
    // Reuses the Exit test's rows, one per guide.
    exitAsksAndNoLeavesTheScreenAsItWas_data();
}

void NamingGuidesTest::aboutShowsOneChemistryAboutWindowBesideTheGuide() {
    QFETCH(QString, form);
    ShellFixture shell;
    norq::registerChemistryScreens(shell.catalogue());
    shell.catalogue().show(form);
    const Screen* screen = shell.catalogue().loadedScreen(form);
    // About is chosen twice to show that the second choice opens no further window.
    QVERIFY(chooseMenu(screen, QStringLiteral("mnuAbout")));
    QVERIFY(chooseMenu(screen, QStringLiteral("mnuAbout")));

    QVERIFY(isVisible(shell, QStringLiteral("Form6")));
    QVERIFY(screen->isVisible());
    qsizetype aboutWindows = 0;
    // Counting top-level widgets by object name catches any second Form6 window, even one the
    // catalogue does not hold.
    for (const QWidget* window : QApplication::topLevelWidgets())
        aboutWindows += window->objectName() == u"Form6" ? 1 : 0;
    QCOMPARE(aboutWindows, qsizetype(1));
    // About shows a window, not a message box.
    QVERIFY(shell.services().messageBoxes().empty());
}

void NamingGuidesTest::prefixListKeepsItsLineBreaksAndShowsTenLines() {
    // The constant is read as Latin-1 and checked on its own before the screen shows it.
    const QString fixed = QString::fromLatin1(norq::covalentPrefixList);
    // Ten CRLF pairs, ten line feeds and ten carriage returns together mean every break is a full
    // CRLF with no lone character.
    QCOMPARE(fixed.count(QStringLiteral("\r\n")), 10);
    QCOMPARE(fixed.count(u'\n'), 10); // no bare line feed
    QCOMPARE(fixed.count(u'\r'), 10);
    QVERIFY(fixed.endsWith(QStringLiteral("deca-\r\n")));
    // Splitting on CRLF gives 11 parts, the last one empty because the text ends with a break. The
    // first three lines keep their trailing blanks and tabs.
    const QStringList lines = fixed.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(0), QStringLiteral("1 is called mono- \t"));
    QCOMPARE(lines.at(1), QStringLiteral("2 is called di- \t"));
    QCOMPARE(lines.at(2), QStringLiteral("3 is called tri- "));
    QCOMPARE(lines.mid(3, 7),
             QStringList({"4 is called tetra-", "5 is called penta-", "6 is called hexa-",
                          "7 is called hepta-", "8 is called octa-", "9 is called nona-",
                          "10 is called deca-"}));
    QCOMPARE(lines.at(10), QString());

    ShellFixture shell;
    Screen* covalent = openFromChemistryMain(shell, QStringLiteral("Covalent"));
    auto* box = control<QPlainTextEdit>(covalent, QStringLiteral("Text1"));
    // Split on line feeds, the box's text must equal the CRLF-split lines. No carriage return may
    // remain at a line's end, and the trailing empty line must be kept.
    QCOMPARE(box->toPlainText().split(u'\n'), lines);
    // With both scroll bars off, the layout check below is what shows the lines fit.
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->accessibleName(), QStringLiteral("Prefixes"));
    // All ten lines lie inside the box, none cut off at the right either.
    for (int line = 0; line < 10; ++line) {
        // For each of the ten lines, the cursor at the line's end must lie inside the viewport,
        // vertically and at the right edge.
        QTextCursor end(box->document()->findBlockByNumber(line));
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect place = box->cursorRect(end);
        QVERIFY2(place.top() >= 0 && place.bottom() <= box->viewport()->height(),
                 qPrintable(lines.at(line)));
        QVERIFY2(place.right() <= box->viewport()->width(), qPrintable(lines.at(line)));
    }
}

void NamingGuidesTest::nothingOnTheGuidesIsEditable() {
    ShellFixture shell;
    norq::registerChemistryScreens(shell.catalogue());
    for (const QString& form : guides) {
        shell.catalogue().show(form);
        const Screen* screen = shell.catalogue().loadedScreen(form);
        // No guide may hold a line edit.
        QVERIFY2(screen->findChildren<QLineEdit*>().isEmpty(), qPrintable(form));
        // Labels must not allow their text to be edited.
        for (const QLabel* label : screen->findChildren<QLabel*>())
            QVERIFY2(!(label->textInteractionFlags() & Qt::TextEditable),
                     qPrintable(label->objectName()));
        // Each plain text box must be read-only, and typing, Delete and Backspace must leave its
        // text exactly as before.
        for (QPlainTextEdit* box : screen->findChildren<QPlainTextEdit*>()) {
            QVERIFY(box->isReadOnly());
            const QString before = box->toPlainText();
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("11 is called undeca-"));
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->toPlainText(), before);
        }
    }
}

QTEST_MAIN(NamingGuidesTest)
#include "tst_namingguides.moc"
