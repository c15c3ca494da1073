/*
 * Qt Test cases that drive the reference screens through a ShellFixture. Each test registers the
 * screens in the fixture's catalogue, shows frmHomeworkMain and navigates to refmain; a guide test
 * then clicks that guide's opener button. A static table lists each guide's form, window title,
 * heading, exit entry and sections, where each line is made of named label pieces with their exact
 * text and emphasis. The data-driven tests take one row per guide, holding an index into that
 * table. Each test builds its own fixture, so no window state carries from one test to the next.
 */
#include "platform/runtimeservices.h"
#include "reference/registration.h"
#include "shell/commoncommands.h"
#include "shell/copyableline.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

// Plain pieces carry neither underline nor italic and must be blue. Underline and Italic must set
// the matching font flag. Note pieces must be black, and a line whose first piece is a Note is not
// a template line, so the tab, copy and layout tests skip it.
enum class Style { Plain, Underline, Italic, Note };

// One label on a guide screen. Its object name is looked up with control(), and its text must
// match exactly, leading and trailing blanks included, because later tests measure those blanks.
struct Piece {
    const char* name;
    const char* text;
    Style style = Style::Plain;
};

using Line = std::vector<Piece>;

// A section heading label followed by lines, listed top to bottom; the pieces within each line are
// listed left to right.
struct Section {
    const char* name;
    const char* heading;
    std::vector<Line> lines;
};

// Everything one guide screen must show. The form is the catalogue name of the screen, and the
// opener is the button on refmain that shows it. The exit is the object name of its Exit menu
// entry, which differs between guides (mnExit on Chicago).
struct Guide {
    const char* form;
    const char* opener; // its button on refmain
    const char* title;
    const char* headingName;
    const char* heading;
    const char* exit;
    std::vector<Section> sections;
};

// The function-local static is built on the first call, and every later call returns the same
// vector. Data rows refer to guides by position, so the order here fixes the row indices, and
// mlaNoteWrapsOnTwoBlackLines relies on MLA being the front entry.
const std::vector<Guide>& guides() {
    static const std::vector<Guide> all = {
        {"frmMLA",
         "Command1",
         "Norq Reference  Helper - MLA",
         "Label1",
         "Modern Language Association (MLA)",
         "mnuExit",
         {{"Label2",
           "One Author",
           {{{"Label3", "Last Name, First Name. "},
             {"Label4", "Title of Book.", Style::Underline},
             {"Label5",
              "Place of Publication (IE:New York): Name of Publisher, Year Published."}}}},
          {"Label6",
           "Two or More Authors ",
           {{{"Label10",
              "NOTE: When you have two or more authors, only put the last/first name format of "
              "the first author, then put a comma. Then put the other authors names first/last "
              "name format. ",
              Style::Note}},
            {{"Label7", "Last Name, First Name, and 2nd First Name Last Name, and etc."},
             {"Label8", "Title of Book.", Style::Underline}},
            {{"Label9",
              "Place of Publication (IE:New York): Name of Publisher, Year Published."}}}},
          {"Label11",
           "Academic Articles",
           {{{"Label14", "Last Name, First Name. "},
             {"Label15", "\"Title of Article.\""},
             {"Label13", "Title of /Journal", Style::Underline}},
            {{"Label12", " Volume Number, Issue Number. (Year Published): Pages"}}}},
          {"Label16",
           "Newspaper Articles",
           {{{"Label17", "Last Name, First Name. "},
             {"Label18", "\"Title of Article.\""},
             {"Label19", "Title of Newspaper", Style::Underline},
             {"Label20", "Date of Newspaper, Edition: Pages."}}}}}},
        {"frmAPA",
         "Command3",
         "Norq Reference  Helperl - APA",
         "Label14",
         "American Psychological Association (APA)",
         "mnuExit",
         {{"Label2",
           "Book Authors",
           {{{"Label3", "Last Name, First Name Initial. "},
             {"Label5",
              " (Year Published). Title of Book. Place of Publication: Name of Publisher."}}}},
          {"Label1",
           "Journal Article",
           {{{"Label6", "Last Name, First Name Initial. "},
             {"Label4", " (Year Published). Title of article."},
             {"Label7", "Title of Journal,", Style::Italic},
             {"Label8", " Volume #(Issue #), Pages of article."}}}},
          {"Label9",
           "Newspaper Article",
           {{{"Label10", "Last Name, First Name Initial. "},
             {"Label11", " (Year Published). Title of article."},
             {"Label12", "Name of Newspaper,", Style::Italic},
             {"Label13", "Pages."}}}}}},
        {"frmChicago",
         "Command2",
         "Norq Reference  Helper - Chicago",
         "Label17",
         "Chicago Style",
         "mnExit",
         {{"Label2",
           "Book Authors",
           {{{"Label3", "Last Name, First Name."},
             {"Label5",
              " Year Published. Title of Book. Place of Publication: Name of Publisher."}}}},
          {"Label14",
           "Book Authors (More than one)",
           {{{"Label16", "Last Name, First Name, and second first name last name."}},
            {{"Label15",
              " Year Published. Title of Book. Place of Publication: Name of Publisher."}}}},
          {"Label1",
           "Journal Article",
           {{{"Label6", "Last Name, First Name."},
             {"Label4", " Year Published. Title of article."},
             {"Label7", "Title of Journal,", Style::Italic},
             {"Label8", " Volume #(Issue #), Pages of article."}}}},
          {"Label9",
           "Newspaper Article",
           {{{"Label10", "Last Name, First Name."},
             {"Label11", " Year Published. Title of article."},
             {"Label12", "Name of Newspaper,", Style::Italic},
             {"Label13", "Date Published IE: March, 15, Section of Paper."}}}}}},
    };
    return all;
}

// Names and expected texts in the table are Latin-1 C strings; this turns them into QStrings for
// lookups and comparisons.
QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// The WindowText role of the widget's palette, which is the colour a QLabel draws its text in. It
// is compared with black, darkRed or blue.
QColor colourOf(const QWidget* label) {
    return label->palette().color(QPalette::WindowText);
}

// Converts the widget's top-left corner to the screen's coordinates. Labels that sit inside a
// CopyableLine or a group box can then be compared on the same vertical axis as the screen's other
// widgets.
int topIn(const Screen* screen, const QWidget* widget) {
    return widget->mapTo(screen, QPoint(0, 0)).y();
}

// The calls run in order: registration first, so the catalogue knows the screens, then showing the
// hub, then navigating from the loaded hub to refmain. It returns refmain as the catalogue holds
// it.
Screen* openReferenceHelper(ShellFixture& shell) {
    norq::registerReferenceScreens(shell.catalogue());
    shell.catalogue().show(QStringLiteral("frmHomeworkMain"));
    shell.catalogue().navigate(*shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain")),
                               QStringLiteral("refmain"));
    return shell.catalogue().loadedScreen(QStringLiteral("refmain"));
}

// Opens refmain, clicks the guide's opener button, and returns the screen the catalogue then holds
// under the guide's form name.
Screen* openGuide(ShellFixture& shell, const Guide& guide) {
    Screen* refmain = openReferenceHelper(shell);
    QTest::mouseClick(control<QPushButton>(refmain, text(guide.opener)), Qt::LeftButton);
    return shell.catalogue().loadedScreen(text(guide.form));
}

// The first column of a label's picture where its text leaves ink.
int firstInkedColumn(QLabel* label) {
    // The grab renders only the label, so its pixels start at the label's own left edge.
    const QImage picture = label->grab().toImage();
    // The top-right pixel is taken as the background colour. Columns are scanned from the left, so
    // the first pixel that differs gives the leftmost inked column. For example, a label whose
    // glyphs begin 4 pixels in returns 4.
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) != background)
                return x;
    // No ink at all returns the picture's width.
    return picture.width();
}

// Shared by four data functions: one row per guide, named after its form (for example frmMLA),
// carrying the guide's index in guides().
void addGuideRows() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(guides().size()); ++index)
        QTest::newRow(guides()[index].form) << index;
}

} // namespace

// Each private slot is a test case. Each slot ending in _data fills rows for the slot of the same
// name, which reads them with QFETCH.
class ReferenceScreensTest : public QObject {
    Q_OBJECT
private slots:
    void refmainIntroducesTheHelperAndOffersTheStylesInARow();
    void refmainOpensEachGuideAndBackReturnsToRefmain_data() { addGuideRows(); }
    void refmainOpensEachGuideAndBackReturnsToRefmain();
    void guideShowsExactlyItsPiecesInOrderWithEmphasisAndColours_data() { addGuideRows(); }
    void guideShowsExactlyItsPiecesInOrderWithEmphasisAndColours();
    void tabReachesEachTemplateLineWhichCopiesAsPlainTextAndHtml_data() { addGuideRows(); }
    void tabReachesEachTemplateLineWhichCopiesAsPlainTextAndHtml();
    void piecesOfOneLineTouchOnOneBaselineKeepingTheirBlanks_data() { addGuideRows(); }
    void piecesOfOneLineTouchOnOneBaselineKeepingTheirBlanks();
    void mlaNoteWrapsOnTwoBlackLines();
    void exitEntriesUnloadTheirScreenOnly_data();
    void exitEntriesUnloadTheirScreenOnly();
    void refmainShowsItsAboutMessageAndOpensTheSecondSite();
};

// Checks refmain's layout from top to bottom: the Introduction frame, then the Navigation label,
// then one row of style buttons, then Back To Main. Back must hide refmain, show the hub again and
// leave refmain loaded.
void ReferenceScreensTest::refmainIntroducesTheHelperAndOffersTheStylesInARow() {
    ShellFixture shell;
    Screen* refmain = openReferenceHelper(shell);
    QVERIFY(refmain && refmain->isVisible());
    QCOMPARE(refmain->windowTitle(), QStringLiteral("Norq Reference  Tool 1.0"));
    auto* frame = control<QGroupBox>(refmain, QStringLiteral("Frame1"));
    QCOMPARE(frame->title(), QStringLiteral("Introduction"));
    auto* introduction = control<QLabel>(frame, QStringLiteral("Label1"));
    QCOMPARE(introduction->text(),
             QStringLiteral("This program helps gives authors and students a guidline that most "
                            "writing citation styles follow for a bibliography. "));
    auto* navigation = control<QLabel>(refmain, QStringLiteral("Label2"));
    QCOMPARE(navigation->text(), QStringLiteral("Navigation"));

    // Listed in the expected left-to-right order. The x values must strictly increase, so the row
    // reads MLA, Chicago, APA even though the object names are not in numeric order.
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "MLA"}, {"Command2", "Chicago"}, {"Command3", "APA"}};
    // The row's top is taken from Command1, so every button in the loop must share it exactly.
    const int rowTop = topIn(refmain, control<QWidget>(refmain, QStringLiteral("Command1")));
    QVERIFY(topIn(refmain, frame) < topIn(refmain, navigation));
    QVERIFY(topIn(refmain, navigation) < rowTop);
    // Starting at -1 lets a first button at x = 0 pass the strict comparison.
    int previousLeft = -1;
    for (const auto& [name, caption] : buttons) {
        auto* button = control<QPushButton>(refmain, text(name));
        QCOMPARE(button->text(), text(caption));
        QVERIFY(button->isEnabled());
        QCOMPARE(topIn(refmain, button), rowTop);
        QVERIFY(button->x() > previousLeft);
        previousLeft = button->x();
    }
    auto* back = control<QPushButton>(refmain, QStringLiteral("Command4"));
    QCOMPARE(back->text(), QStringLiteral("&Back To Main"));
    QVERIFY(topIn(refmain, back) > rowTop);

    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"))->isVisible());
    QVERIFY(!refmain->isVisible());
    QVERIFY(shell.catalogue().isLoaded(QStringLiteral("refmain")));
}

// Back on a guide is its Command1. It must show refmain, not the hub. Opening the same guide again
// must return the very same Screen pointer.
void ReferenceScreensTest::refmainOpensEachGuideAndBackReturnsToRefmain() {
    QFETCH(int, index);
    const Guide& guide = guides()[index];
    ShellFixture shell;
    Screen* opened = openGuide(shell, guide);
    Screen* refmain = shell.catalogue().loadedScreen(QStringLiteral("refmain"));
    Screen* hub = shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"));
    QVERIFY(opened && opened->isVisible());
    QVERIFY(!refmain->isVisible());

    auto* back = control<QPushButton>(opened, QStringLiteral("Command1"));
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(refmain->isVisible());
    QVERIFY(!hub->isVisible());
    QVERIFY(!opened->isVisible());

    // The guide was only hidden: the button shows the same window again.
    QTest::mouseClick(control<QPushButton>(refmain, text(guide.opener)), Qt::LeftButton);
    // A pointer comparison, so a guide built afresh would fail here, even one that looked
    // identical.
    QCOMPARE(shell.catalogue().loadedScreen(text(guide.form)), opened);
    QVERIFY(opened->isVisible());
    // The fixture's surprises list must be empty; its entries, joined by line feeds, form the
    // failure message.
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// Walks the guide's table in order. previousBottom holds the bottom edge of the last heading or
// line, and each section heading and each piece must start at or below it. lineBottom keeps the
// tallest piece of the current line, so the next line must clear all of them. For example, pieces
// at top 100 with heights 20 and 24 require the next line to start at 124 or lower.
void ReferenceScreensTest::guideShowsExactlyItsPiecesInOrderWithEmphasisAndColours() {
    QFETCH(int, index);
    const Guide& guide = guides()[index];
    ShellFixture shell;
    Screen* screen = openGuide(shell, guide);
    QCOMPARE(screen->windowTitle(), text(guide.title));

    auto* heading = control<QLabel>(screen, text(guide.headingName));
    QCOMPARE(heading->text(), text(guide.heading));
    QCOMPARE(colourOf(heading), QColor(Qt::black));
    auto* back = control<QPushButton>(screen, QStringLiteral("Command1"));
    // Back must sit left of the main heading, and the heading must span the vertical centre of
    // Back, so the two share one row.
    QVERIFY(back->x() < heading->x());
    QVERIFY(heading->geometry().contains(heading->x() + 1, back->geometry().center().y()));

    // Collects the name of every label the table expects. After sorting, this is compared with
    // every QLabel on the screen, so any extra label or missing label fails.
    QStringList expectedLabels{text(guide.headingName)};
    int previousBottom = topIn(screen, heading) + heading->height();
    for (const Section& section : guide.sections) {
        auto* sectionHeading = control<QLabel>(screen, text(section.name));
        QVERIFY2(sectionHeading, section.name);
        QCOMPARE(sectionHeading->text(), text(section.heading));
        QCOMPARE(colourOf(sectionHeading), QColor(Qt::darkRed));
        QVERIFY2(topIn(screen, sectionHeading) >= previousBottom, section.name);
        previousBottom = topIn(screen, sectionHeading) + sectionHeading->height();
        expectedLabels << text(section.name);
        for (const Line& line : section.lines) {
            int lineBottom = previousBottom;
            for (const Piece& piece : line) {
                auto* label = control<QLabel>(screen, text(piece.name));
                QVERIFY2(label, piece.name);
                QCOMPARE(label->text(), text(piece.text));
                // Plain text format, so characters in the templates are never read as markup.
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY2(topIn(screen, label) >= previousBottom, piece.name);
                QCOMPARE(label->font().underline(), piece.style == Style::Underline);
                QCOMPARE(label->font().italic(), piece.style == Style::Italic);
                QCOMPARE(colourOf(label),
                         QColor(piece.style == Style::Note ? Qt::black : Qt::blue));
                lineBottom = std::max(lineBottom, topIn(screen, label) + label->height());
                expectedLabels << text(piece.name);
            }
            previousBottom = lineBottom;
        }
    }

    // Exactly these labels, and nothing a student can type into or select.
    QStringList shownLabels;
    // findChildren searches recursively, so labels nested inside CopyableLine widgets are counted
    // too.
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        shownLabels << label->objectName();
        QVERIFY(!(label->textInteractionFlags() & Qt::TextEditable));
    }
    shownLabels.sort();
    expectedLabels.sort();
    QCOMPARE(shownLabels, expectedLabels);
    QVERIFY(screen->findChildren<QLineEdit*>().isEmpty());
    QVERIFY(screen->findChildren<QTextEdit*>().isEmpty());
    QVERIFY(screen->findChildren<QPlainTextEdit*>().isEmpty());
    QVERIFY(screen->findChildren<QAbstractSpinBox*>().isEmpty());
    QVERIFY(screen->findChildren<QComboBox*>().isEmpty());
    // Besides Back, only the template lines take the focus, to be copied.
    for (const QWidget* widget : screen->findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible())
            QVERIFY2(widget == back || qobject_cast<const norq::CopyableLine*>(widget),
                     qPrintable(widget->objectName()));
}

// Back holds the focus at first. Each Tab must land on the CopyableLine of the next template line.
// Every piece label must be a direct child of that line, and its accessible name must be the
// pieces' texts joined. Ctrl+C must put the same text on the clipboard, together with HTML that
// reads the same and keeps each piece's emphasis.
void ReferenceScreensTest::tabReachesEachTemplateLineWhichCopiesAsPlainTextAndHtml() {
    QFETCH(int, index);
    const Guide& guide = guides()[index];
    ShellFixture shell;
    Screen* screen = openGuide(shell, guide);
    // The window must be active before the focus and key checks mean anything; the wait makes sure
    // activation has happened.
    QApplication::setActiveWindow(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QWidget* focused = control<QPushButton>(screen, QStringLiteral("Command1"));
    QCOMPARE(QApplication::focusWidget(), focused);

    for (const Section& section : guide.sections) {
        for (const Line& line : section.lines) {
            if (line.front().style == Style::Note)
                continue;
            // Tab goes from line to line, top to bottom.
            QTest::keyClick(focused, Qt::Key_Tab);
            // Reads the focus after each Tab, and the next Tab is sent from here, so the walk goes
            // line by line.
            focused = QApplication::focusWidget();
            auto* copyable = qobject_cast<norq::CopyableLine*>(focused);
            QVERIFY2(copyable, line.front().name);
            QString plain;
            for (const Piece& piece : line) {
                QCOMPARE(control<QLabel>(screen, text(piece.name))->parentWidget(), copyable);
                plain += text(piece.text);
            }
            QCOMPARE(copyable->accessibleName(), plain);

            // Cleared first, so a copy left over from an earlier line cannot satisfy the
            // comparison.
            QApplication::clipboard()->clear();
            QTest::keyClick(copyable, Qt::Key_C, Qt::ControlModifier);
            const QMimeData* copied = QApplication::clipboard()->mimeData();
            QCOMPARE(copied->text(), plain);
            // The HTML reads as the same line, each piece with its own emphasis.
            QTextDocument pasted;
            pasted.setHtml(copied->html());
            QCOMPARE(pasted.toPlainText(), plain);
            // A QTextCursor reports the format of the character just before its position, so at +
            // 1 samples the first character of each piece. With "Last Name, First Name. " (23
            // characters) followed by "Title of Book.", the checks read positions 1 and 24.
            int at = 0;
            for (const Piece& piece : line) {
                QTextCursor cursor(&pasted);
                cursor.setPosition(at + 1);
                QCOMPARE(cursor.charFormat().fontUnderline(), piece.style == Style::Underline);
                QCOMPARE(cursor.charFormat().fontItalic(), piece.style == Style::Italic);
                at += int(text(piece.text).size());
            }
        }
    }
    // The context menu copies the focused line too.
    auto* last = qobject_cast<norq::CopyableLine*>(focused);
    QCOMPARE(last->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(last->actions().size(), 1);
    QCOMPARE(last->actions().front()->text(), QStringLiteral("Copy line"));
    QApplication::clipboard()->clear();
    last->actions().front()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), last->plainText());
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// For each template line, each label must be exactly as wide as its text's advance, trailing
// blanks included. It must begin where the previous label ends, with no gap or overlap, and share
// that label's baseline (top plus ascent). A leading blank must leave empty pixels about one space
// wide, with one pixel less accepted. Otherwise ink must start within the first two columns.
void ReferenceScreensTest::piecesOfOneLineTouchOnOneBaselineKeepingTheirBlanks() {
    QFETCH(int, index);
    const Guide& guide = guides()[index];
    ShellFixture shell;
    Screen* screen = openGuide(shell, guide);
    for (const Section& section : guide.sections) {
        for (const Line& line : section.lines) {
            if (line.front().style == Style::Note)
                continue;
            const QLabel* previous = nullptr;
            for (const Piece& piece : line) {
                auto* label = control<QLabel>(screen, text(piece.name));
                // As wide as its text, trailing blanks included, and no wider.
                QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
                if (previous) {
                    QCOMPARE(label->mapTo(screen, QPoint(0, 0)).x(),
                             previous->mapTo(screen, QPoint(previous->width(), 0)).x());
                    QCOMPARE(topIn(screen, label) + label->fontMetrics().ascent(),
                             topIn(screen, previous) + previous->fontMetrics().ascent());
                }
                // A leading blank stays on screen as space before the first letter.
                if (label->text().startsWith(u' '))
                    QVERIFY2(firstInkedColumn(label) >=
                                 label->fontMetrics().horizontalAdvance(u' ') - 1,
                             piece.name);
                else
                    QVERIFY2(firstInkedColumn(label) <= 2, piece.name);
                // Only pieces on the same line are compared, because previous is reset for each
                // line.
                previous = label;
            }
        }
    }
}

// MLA is the front guide in the table. Its note must word-wrap to a height of at least two line
// spacings and less than three; with a line spacing of 16, the height must fall in [32, 48).
void ReferenceScreensTest::mlaNoteWrapsOnTwoBlackLines() {
    ShellFixture shell;
    Screen* mla = openGuide(shell, guides().front());
    auto* note = control<QLabel>(mla, QStringLiteral("Label10"));
    QVERIFY(note->wordWrap());
    const int lineSpacing = note->fontMetrics().lineSpacing();
    QVERIFY2(note->height() >= 2 * lineSpacing && note->height() < 3 * lineSpacing,
             qPrintable(QString::number(note->height())));
    // It stands between its section heading and the section's first template line.
    QVERIFY(topIn(mla, note) > topIn(mla, control<QLabel>(mla, QStringLiteral("Label6"))));
    // The note must end at or above the top of Label7, the section's first template piece.
    QVERIFY(topIn(mla, note) + note->height() <=
            topIn(mla, control<QLabel>(mla, QStringLiteral("Label7"))));
}

// refmain's Exit entry has the caption "Exit" with no mnemonic, while each guide's entry is
// "&Exit" under that guide's own object name.
void ReferenceScreensTest::exitEntriesUnloadTheirScreenOnly_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("refmain") << "refmain"
                             << "mnuExit"
                             << "Exit";
    for (const Guide& guide : guides())
        QTest::newRow(guide.form) << text(guide.form) << text(guide.exit) << "&Exit";
}

// Only refmain is loaded after openReferenceHelper. A form that is not yet loaded is therefore a
// guide, found by name in the table and opened. Choosing Exit must unload just that form, leave
// the hub hidden and end the program exactly once.
void ReferenceScreensTest::exitEntriesUnloadTheirScreenOnly() {
    QFETCH(QString, form);
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    ShellFixture shell;
    Screen* refmain = openReferenceHelper(shell);
    Screen* screen = shell.catalogue().loadedScreen(form);
    if (!screen) {
        // Every row other than refmain comes from guides(), so the search always finds a match.
        const Guide& guide =
            *std::find_if(guides().cbegin(), guides().cend(),
                          [&form](const Guide& g) { return text(g.form) == form; });
        screen = openGuide(shell, guide);
        // A guide's Exit is a top-level entry of its own.
        QVERIFY(screen->menuBar()->actions().contains(menuEntry(screen, entry)));
    } else {
        // Checks that refmain's Exit lives under the File menu; a guide's Exit instead sits
        // directly on its menu bar.
        QCOMPARE(menuEntry(refmain, QStringLiteral("mnuFile"))->text(), QStringLiteral("File"));
    }
    QCOMPARE(menuEntry(screen, entry)->text(), caption);
    QVERIFY(chooseMenu(screen, entry));
    QVERIFY(!shell.catalogue().isLoaded(form));
    // Nothing above it comes back: with no window left, the program ends.
    const Screen* hub = shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"));
    QVERIFY(!hub || !hub->isVisible());
    QCOMPARE(shell.programEndings(), 1);
}

// About must be a top-level menu entry. Choosing it records a message box with the makers' site
// address, the application title, Ok only and no icon. Updates must record the second site's
// address, and refmain must stay visible.
void ReferenceScreensTest::refmainShowsItsAboutMessageAndOpensTheSecondSite() {
    ShellFixture shell;
    Screen* refmain = openReferenceHelper(shell);
    QCOMPARE(menuEntry(refmain, QStringLiteral("mnuUpdates"))->text(), QStringLiteral("Updates"));
    QCOMPARE(menuEntry(refmain, QStringLiteral("mnuAbout"))->text(), QStringLiteral("About"));
    QVERIFY(refmain->menuBar()->actions().contains(menuEntry(refmain, QStringLiteral("mnuAbout"))));

    QVERIFY(chooseMenu(refmain, QStringLiteral("mnuAbout")));
    // The fixture's services record each message box; back() is the one About just produced.
    const auto& box = shell.services().messageBoxes().back();
    QCOMPARE(box.text, QStringLiteral(" Visit us online at ") +
                           norq::webAddress(norq::WebPage::MakersSite).toString());
    QCOMPARE(box.title, norq::applicationTitle.toString());
    QCOMPARE(box.buttons, norq::MessageButtons::Ok);
    QCOMPARE(box.icon, norq::MessageIcon::None);

    QVERIFY(chooseMenu(refmain, QStringLiteral("mnuUpdates")));
    QCOMPARE(shell.services().webAddresses().back().address,
             norq::webAddress(norq::WebPage::SecondSite));
    QVERIFY(refmain->isVisible());
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

QTEST_MAIN(ReferenceScreensTest)
#include "tst_referencescreens.moc"
