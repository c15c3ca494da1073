/*
 * Drives the astronomy screens through a ShellFixture. Each test registers them, opens Astronomy
 * from frmHomeworkMain, and acts through simulated clicks, keys and menu choices. Body pages read
 * a text document from the program directory each time they open. The helpers write such documents
 * in a quoted, comma-separated layout and compute the text the box must show. The fixture records
 * message boxes, web addresses and answers to questions, and most tests end by requiring its
 * surprises list to be empty.
 */
#include "astronomy/registration.h"
#include "shell/commoncommands.h"
#include "shell/picturebox.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using norq::MessageAnswer;
using norq::MessageButtons;
using norq::MessageIcon;
using norq::Screen;
using norq::WebPage;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

const QString disclaimer;
// Expected text of the credit label on the main screen and on every body page.
const QString credit = QStringLiteral(
    "Pellanor would like to thank NSSDC for the free usage of their images included with this "
    "program. Visit them online at https://photo-gallery.example/");
// Built from webAddress, so the expected text follows whatever address SecondSite maps to.
const QString visitUs = QStringLiteral("Visit us online at ") +
                        norq::webAddress(WebPage::SecondSite).toString() +
                        QStringLiteral(" for more free programs and free 24/7 computer support.");

// Registers only the astronomy screens, shows the hub, and reaches Astronomy through the
// catalogue's own navigation from that hub. Call it once per fixture, since it registers the
// screens.
Screen* openAstronomy(ShellFixture& shell) {
    norq::registerAstronomyScreens(shell.catalogue());
    auto& catalogue = shell.catalogue();
    catalogue.show(QStringLiteral("frmHomeworkMain"));
    catalogue.navigate(*catalogue.loadedScreen(QStringLiteral("frmHomeworkMain")),
                       QStringLiteral("Astronomy"));
    return catalogue.loadedScreen(QStringLiteral("Astronomy"));
}

// The file goes where the pages look for their documents, and it is flushed and closed when it
// goes out of scope. A failed QVERIFY returns only from this helper; the failure is still
// recorded, but the caller carries on.
void writeDocument(ShellFixture& shell, const QString& fileName, const QByteArray& bytes) {
    QFile file(QDir(shell.programDirectory()).filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A document whose quoted comma survives only when it is read by field, and whose unquoted
// comma disappears only then.
QByteArray documentFor(const QString& body) {
    return "\"" + body.toUtf8() + ", read by field\"\r\nfirst,second\r\n";
}

// For body "Mars", documentFor writes the quoted line "Mars, read by field" and then first,second,
// each ending in CRLF. Read by field, the quotes drop but their comma stays, the unquoted line
// splits into first and second, and fields and lines join with no separator. The box must
// therefore show "Mars, read by fieldfirstsecond".
QString shownFor(const QString& body) {
    return body + QStringLiteral(", read by fieldfirstsecond");
}

// Returns whatever screen the catalogue holds under form after the click, or null if none is
// loaded.
Screen* openBody(ShellFixture& shell, Screen* astronomy, const QString& button,
                 const QString& form) {
    QTest::mouseClick(control<QPushButton>(astronomy, button), Qt::LeftButton);
    return shell.catalogue().loadedScreen(form);
}

QPlainTextEdit* textOf(const Screen* page) {
    return control<QPlainTextEdit>(page, QStringLiteral("Text1"));
}

// On every body page, Command1 is the Back button.
void goBack(Screen* page) {
    QTest::mouseClick(control<QPushButton>(page, QStringLiteral("Command1")), Qt::LeftButton);
}

// Joins the two ends with an en dash (U+2013), as the star-class table writes its temperature
// ranges.
QString range(const char* from, const char* to) {
    return QString::fromLatin1(from) + QChar(0x2013) + QString::fromLatin1(to);
}

} // namespace

class AstronomyTest : public QObject {
    Q_OBJECT
private slots:
    void everyBodyButtonOpensItsPageAndLoadsItsDocument_data();
    void everyBodyButtonOpensItsPageAndLoadsItsDocument();
    void eachOpeningReadsTheDocumentAfreshAndDropsTypedText();
    void aMissingDocumentLeavesTheBoxEmptyAndSaysSo();
    void mainScreenShowsItsExactTextsAndStarTables();
    void exitAsksAndNoLeavesEverythingAsItWas();
    void menusOpenTheMakersSitesAndTheAboutWindow();
    void everyBodyPageFindsInItsTextAndZoomsWithTheWheel_data();
    void everyBodyPageFindsInItsTextAndZoomsWithTheWheel();
};

void AstronomyTest::everyBodyButtonOpensItsPageAndLoadsItsDocument_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("frameTitle"); // null: the page has no caption frame
    QTest::addColumn<QString>("captionText");
    // The last two columns default to null pointers. fromLatin1 turns these into null QStrings,
    // and the test checks isNull to pick the branch for pages with no caption frame.
    auto row = [](const char* button, const char* caption, const char* form, const char* name,
                  const char* category, const char* frameTitle = nullptr,
                  const char* captionText = nullptr) {
        // Rows are named after the form, so a failing row reports the body.
        QTest::newRow(form) << QString::fromLatin1(button) << QString::fromLatin1(caption)
                            << QString::fromLatin1(form) << QString::fromLatin1(name)
                            << QString::fromLatin1(category) << QString::fromLatin1(frameTitle)
                            << QString::fromLatin1(captionText);
    };
    // The frame title column is the group box's own title, which for Earth is the text "Frame1".
    // The Sun keeps its caption in a Label5 array rather than in Label4.
    row("Command1", "The Sun", "Sun", "The Sun", "Main Sequence Star", "Caption",
        "The Sun: seen in red filter light , note it is not the actually color or colors of the "
        "sun, but to help protect the users eyes.");
    row("Command2", "Mercury", "Mercury", "Planet Name: Mercury", "Planet Category: Terrestrial ",
        "Caption", "Mercury, drawn after the images of the Mariner 10 spacecraft.");
    row("Command3", "Venus", "Venus", "Planet Name: Venus", "Planet Category: Terrestrial ");
    row("Command4", "Earth", "Earth", "Planet Name: Earth", "Planet Category: Terrestrial ",
        "Frame1", "The Earth: seen from the Apollo 17 Space craft.");
    row("Command5", "Mars", "Mars", "Planet Name: Mars", "Planet Category: Terrestrial ");
    row("Command6", "Jupiter", "Jupiter", "Planet Name: Jupiter", "Planet Category: Jovian",
        "Caption", "Jupiter:and one of its moons (Ganymede)");
    row("Command7", "Saturn", "Saturn", "Planet Name: Saturn", "Planet Category: Jovian");
    row("Command8", "Uranus", "Uranus", "Planet Name: Uranus", "Planet Category: Jovian", "Caption",
        "Uranus: seen in true color (left) and false color (right).");
    row("Command9", "Neptune", "Neptune", "Planet Name: Neptune", "Planet Category: Jovian");
    row("Command10", "Pluto", "Pluto", "Planet Name: Pluto", "Planet Category: Disputed", "Caption",
        "Pluto (right) and its simular in size moon Charon (left) ");
}

void AstronomyTest::everyBodyButtonOpensItsPageAndLoadsItsDocument() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, frameTitle);
    QFETCH(QString, captionText);
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    // The document is written before the button press, so the page must read it while opening.
    writeDocument(shell, form + QStringLiteral(".txt"), documentFor(form));
    QCOMPARE(control<QPushButton>(astronomy, button)->text(), caption);

    // Every change to the box happens with the page shown and Astronomy hidden.
    QList<bool> shownWhileFilling;
    // Declared after the fixture, so it is destroyed first and its connections end before the
    // catalogue and pages do.
    QObject watcher;
    // Only the tested form's box is watched. Every textChanged records whether, at that moment,
    // the page is visible and Astronomy hidden.
    connect(&shell.catalogue(), &norq::ScreenCatalogue::screenLoaded, &watcher,
            [&](const QString& loaded) {
                const Screen* page = shell.catalogue().loadedScreen(loaded);
                if (loaded != form)
                    return;
                connect(textOf(page), &QPlainTextEdit::textChanged, &watcher, [&, page] {
                    shownWhileFilling << (page->isVisible() && !astronomy->isVisible());
                });
            });
    Screen* page = openBody(shell, astronomy, button, form);
    QVERIFY(page && page->isVisible());
    QVERIFY(!astronomy->isVisible());
    // At least one change must occur, so the check is not vacuous. None may occur while the wrong
    // window is showing.
    QVERIFY(!shownWhileFilling.isEmpty());
    QVERIFY(!shownWhileFilling.contains(false));
    QCOMPARE(textOf(page)->toPlainText(), shownFor(form));

    QCOMPARE(page->windowTitle(), QStringLiteral("Pellanor Solar System Helper - ") + caption);
    QCOMPARE(control<QLabel>(page, QStringLiteral("Label1"))->text(), name);
    QCOMPARE(control<QLabel>(page, QStringLiteral("Label2"))->text(), category);
    QCOMPARE(control<QLabel>(page, QStringLiteral("Label3"))->text(), credit);
    QCOMPARE(control<QGroupBox>(page, QStringLiteral("Frame3"))->title(),
             QStringLiteral("Disclaimer"));
    // The picture must exist and carry a non-empty accessible name.
    auto* picture = control<norq::PictureBox>(page, QStringLiteral("Image1"));
    QVERIFY(picture && !picture->accessibleName().isEmpty());
    // findChild and findChildren are used here because Frame1 may be absent and the Sun has two
    // Label5 elements.
    auto* frame = page->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    const auto label5 = page->findChildren<QLabel*>(QStringLiteral("Label5"));
    // There are three layouts: no caption frame; the Sun's label array; and Label4 inside Frame1
    // for the remaining pages.
    if (frameTitle.isNull()) {
        QVERIFY(!frame);
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("Label4")));
        QCOMPARE(label5.size(), 1);
        QCOMPARE(label5.front()->text(), disclaimer);
    } else if (form == u"Sun") {
        // One label array: the caption is element 0, the disclaimer element 1.
        QCOMPARE(frame->title(), frameTitle);
        QCOMPARE(label5.size(), 2);
        for (const QLabel* element : label5) {
            // The index property tells the array elements apart. Element 0 is the caption in
            // Frame1 and element 1 the disclaimer in Frame3.
            const int index = element->property("index").toInt();
            QCOMPARE(element->text(), index == 0 ? captionText : disclaimer);
            QCOMPARE(element->parentWidget()->objectName(),
                     index == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame3"));
        }
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("Label4")));
    } else {
        QCOMPARE(frame->title(), frameTitle);
        auto* label4 = control<QLabel>(frame, QStringLiteral("Label4"));
        QCOMPARE(label4->text(), captionText);
        QCOMPARE(label5.size(), 1);
        QCOMPARE(label5.front()->text(), disclaimer);
    }

    auto* back = control<QPushButton>(page, QStringLiteral("Command1"));
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    // Back must hide the page and bring Astronomy back.
    goBack(page);
    QVERIFY(!page->isVisible());
    QVERIFY(astronomy->isVisible());
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void AstronomyTest::eachOpeningReadsTheDocumentAfreshAndDropsTypedText() {
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    writeDocument(shell, QStringLiteral("Jupiter.txt"), documentFor(QStringLiteral("Jupiter")));
    const QString jupiter = QStringLiteral("Jupiter");
    Screen* page = openBody(shell, astronomy, QStringLiteral("Command6"), jupiter);
    QPlainTextEdit* box = textOf(page);
    // The box is editable, always shows its vertical scroll bar, never shows a horizontal one, and
    // wraps at the widget's width.
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // Notes are typed at the end of the text. Going back hides the same widget, so the notes are
    // still there while the page is hidden.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" my own notes"));
    QCOMPARE(box->toPlainText(), shownFor(jupiter) + QStringLiteral(" my own notes"));
    goBack(page);
    QCOMPARE(box->toPlainText(), shownFor(jupiter) + QStringLiteral(" my own notes"));

    // The catalogue returns the same page object, yet the typed notes are gone. Opening must
    // therefore reload the document rather than keep the widget's content, and the second round
    // shows this holds on every opening.
    QCOMPARE(openBody(shell, astronomy, QStringLiteral("Command6"), jupiter), page);
    QCOMPARE(box->toPlainText(), shownFor(jupiter));
    goBack(page);
    QCOMPARE(openBody(shell, astronomy, QStringLiteral("Command6"), jupiter), page);
    QCOMPARE(box->toPlainText(), shownFor(jupiter));

    // Nothing is kept between visits: a changed document shows at the next opening.
    goBack(page);
    // A single quoted field keeps its comma and loses its quotes and line end, giving "Rewritten,
    // once".
    writeDocument(shell, QStringLiteral("Jupiter.txt"), "\"Rewritten, once\"\r\n");
    openBody(shell, astronomy, QStringLiteral("Command6"), jupiter);
    QCOMPARE(box->toPlainText(), QStringLiteral("Rewritten, once"));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void AstronomyTest::aMissingDocumentLeavesTheBoxEmptyAndSaysSo() {
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    writeDocument(shell, QStringLiteral("Mars.txt"), documentFor(QStringLiteral("Mars")));
    Screen* page = openBody(shell, astronomy, QStringLiteral("Command5"), QStringLiteral("Mars"));
    QCOMPARE(textOf(page)->toPlainText(), shownFor(QStringLiteral("Mars")));
    goBack(page);

    // The document is removed only after a successful read. The empty box must therefore come from
    // clearing on opening, not from never having been filled.
    QVERIFY(QFile::remove(QDir(shell.programDirectory()).filePath(QStringLiteral("Mars.txt"))));
    openBody(shell, astronomy, QStringLiteral("Command5"), QStringLiteral("Mars"));
    QVERIFY(page->isVisible());
    QCOMPARE(textOf(page)->toPlainText(), QString());
    // This is the fixture's record for the whole test, so the count of one also proves the first,
    // successful opening raised no box.
    const auto& boxes = shell.services().messageBoxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QVERIFY2(boxes.front().text.contains(QStringLiteral("Mars.txt")),
             qPrintable(boxes.front().text));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void AstronomyTest::mainScreenShowsItsExactTextsAndStarTables() {
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    QCOMPARE(astronomy->windowTitle(), QStringLiteral("Norq Astronomy System Helper - Main "));
    // Titles are compared exactly, including the double space in the star frame.
    const std::pair<const char*, QString> frames[] = {
        {"Frame1", QStringLiteral("Planets of the Solar System")},
        {"Frame4", QStringLiteral("Quick Info on Stars  Temperature Class")},
        {"Frame2", QStringLiteral("Number of stars brighter than magnitude")},
        {"Frame3", QStringLiteral("Disclaimer")},
    };
    for (const auto& [name, title] : frames)
        QCOMPARE(control<QGroupBox>(astronomy, QString::fromLatin1(name))->title(), title);
    const std::pair<const char*, QString> labels[] = {
        {"Label1", QStringLiteral("Norq Astronomy Helper 1.0")},
        {"Label5", disclaimer},
        {"Label40", visitUs},
        {"Label4", credit},
    };
    for (const auto& [name, text] : labels)
        QCOMPARE(control<QLabel>(astronomy, QString::fromLatin1(name))->text(), text);
    // Both the disclaimer and the visit text sit inside the Disclaimer frame.
    QCOMPARE(control<QLabel>(astronomy, QStringLiteral("Label5"))->parentWidget()->objectName(),
             QStringLiteral("Frame3"));
    QCOMPARE(control<QLabel>(astronomy, QStringLiteral("Label40"))->parentWidget()->objectName(),
             QStringLiteral("Frame3"));

    // Both tables, heading first, then top to bottom; each row's two cells side by side.
    struct TableRow {
        const char* leftLabel;
        QString left;
        const char* rightLabel;
        QString right;
    };
    // Object names do not follow row order; the magnitude table's names even run downward. Each
    // row therefore lists its names explicitly, top to bottom.
    const std::vector<TableRow> starClasses = {
        {"Label6", "Class", "Label7", "Temperature"},
        {"Label8", "O", "Label9", "30,000 K or more"},
        {"Label10", "B", "Label11", range("10,000", "30,000 K")},
        {"Label12", "A", "Label13", range("7,500", "10,000 K")},
        {"Label18", "F", "Label19", range("6,000", "7,500 K")},
        {"Label20", "G", "Label21", range("5,200", "6,000 K")},
        {"Label22", "K", "Label23", range("3,700", "5,200 K")},
        {"Label24", "M", "Label25", range("2,400", "3,700 K")},
    };
    const std::vector<TableRow> magnitudes = {
        {"Label36", "Magnitude", "Label37", "Number of Stars"},
        {"Label35", "0", "Label34", "4"},
        {"Label33", "1", "Label32", "15"},
        {"Label31", "2", "Label30", "48"},
        {"Label29", "3", "Label28", "171"},
        {"Label27", "4", "Label26", "513"},
        {"Label17", "5", "Label16", "1,602"},
        {"Label15", "6", "Label14", "4,800"},
        {"Label38", "7", "Label39", "14,000"},
    };
    const std::pair<const char*, const std::vector<TableRow>*> tables[] = {{"Frame4", &starClasses},
                                                                           {"Frame2", &magnitudes}};
    // Cells are looked up inside their own frame. Each left cell must end before its right cell
    // begins, with vertical centres within 2 pixels. Each row's left cell must sit strictly lower
    // than the previous row's, and starting at -1 lets a heading at y 0 pass.
    for (const auto& [frame, rows] : tables) {
        const auto* table = control<QGroupBox>(astronomy, QString::fromLatin1(frame));
        int previousTop = -1;
        for (const TableRow& row : *rows) {
            auto* left = control<QLabel>(table, QString::fromLatin1(row.leftLabel));
            auto* right = control<QLabel>(table, QString::fromLatin1(row.rightLabel));
            QVERIFY2(left && right, row.leftLabel);
            QCOMPARE(left->text(), row.left);
            QCOMPARE(right->text(), row.right);
            QVERIFY(left->geometry().right() < right->geometry().left());
            QVERIFY(std::abs(left->geometry().center().y() - right->geometry().center().y()) <= 2);
            QVERIFY2(left->y() > previousTop, row.leftLabel);
            previousTop = left->y();
        }
    }

    // Three columns of bodies: the Sun to Earth, Mars to Uranus, Neptune and Pluto.
    auto at = [astronomy](int number) {
        return control<QPushButton>(astronomy, QStringLiteral("Command%1").arg(number))->pos();
    };
    // Buttons fill columns of four, top to bottom. For number 6, the column is 5/4 = 1 and the row
    // 5%4 = 1. It must therefore share x with Command5 and y with Command2, lie below Command5 and
    // lie right of Command2.
    for (int number = 1; number <= 10; ++number) {
        const int column = (number - 1) / 4;
        const int row = (number - 1) % 4;
        QCOMPARE(at(number).x(), at(1 + 4 * column).x());
        QCOMPARE(at(number).y(), at(1 + row).y());
        if (row > 0)
            QVERIFY(at(number).y() > at(number - 1).y());
        if (column > 0)
            QVERIFY(at(number).x() > at(number - 4).x());
    }

    // Command11 hides Astronomy and shows the hub again.
    auto* back = control<QPushButton>(astronomy, QStringLiteral("Command11"));
    QCOMPARE(back->text(), QStringLiteral("&Back To Main"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(!astronomy->isVisible());
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"))->isVisible());
}

void AstronomyTest::exitAsksAndNoLeavesEverythingAsItWas() {
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    writeDocument(shell, QStringLiteral("Saturn.txt"), documentFor(QStringLiteral("Saturn")));
    Screen* saturn =
        openBody(shell, astronomy, QStringLiteral("Command7"), QStringLiteral("Saturn"));
    // Typed text and an open About window give the No answer something to leave untouched. The
    // snapshot of loaded forms is taken after both.
    QTest::keyClicks(textOf(saturn), QStringLiteral("typed"));
    const QString typed = textOf(saturn)->toPlainText();
    goBack(saturn);
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuAbout")));
    const QStringList loaded = shell.catalogue().loadedForms();

    // The queued answer serves the next question box. No must leave the loaded forms, each
    // window's visibility and Saturn's typed text exactly as they were.
    shell.services().answerNextQuestion(MessageAnswer::No);
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuExit")));
    QCOMPARE(shell.catalogue().loadedForms(), loaded);
    QCOMPARE(shell.catalogue().loadedScreen(QStringLiteral("Astronomy")), astronomy);
    QVERIFY(astronomy->isVisible());
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("AboutAstro"))->isVisible());
    QVERIFY(!saturn->isVisible());
    QCOMPARE(textOf(saturn)->toPlainText(), typed);

    // Yes unloads Astronomy; its About window goes with it, so with the hub hidden no
    // window is left and the program ends.
    shell.services().answerNextQuestion(MessageAnswer::Yes);
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("Astronomy")));
    // The fixture counts one program ending once no window is left.
    QCOMPARE(shell.programEndings(), 1);

    const auto& boxes = shell.services().messageBoxes();
    // Both questions, the refused one and the accepted one, must be recorded with identical text,
    // title, buttons and no icon.
    QCOMPARE(boxes.size(), std::size_t(2));
    for (const auto& box : boxes) {
        QCOMPARE(box.text, QStringLiteral("Are you sure that you want to quit?"));
        QCOMPARE(box.title, QStringLiteral("Quit?"));
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        QCOMPARE(box.icon, MessageIcon::None);
    }
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void AstronomyTest::menusOpenTheMakersSitesAndTheAboutWindow() {
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    const std::pair<const char*, const char*> menus[] = {{"mnuFile", "File"},
                                                         {"mnuExit", "Exit"},
                                                         {"mnuUpdates", "Updates"},
                                                         {"mnuTechSupport", "Technical Support"},
                                                         {"mnuAbout", "About"}};
    for (const auto& [name, caption] : menus)
        QCOMPARE(menuEntry(astronomy, QString::fromLatin1(name))->text(),
                 QString::fromLatin1(caption));

    // Updates opens SecondSite and Technical Support opens MakersSite, recorded in that order. The
    // first request is owned by Astronomy.
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuUpdates")));
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuTechSupport")));
    const auto& addresses = shell.services().webAddresses();
    QCOMPARE(addresses.size(), std::size_t(2));
    QCOMPARE(addresses.at(0).address, norq::webAddress(WebPage::SecondSite));
    QCOMPARE(addresses.at(1).address, norq::webAddress(WebPage::MakersSite));
    QCOMPARE(addresses.at(0).owner.data(), astronomy);

    // Choosing About twice must reuse the one AboutAstro screen, with Astronomy still showing
    // behind it.
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuAbout")));
    Screen* about = shell.catalogue().loadedScreen(QStringLiteral("AboutAstro"));
    QVERIFY(chooseMenu(astronomy, QStringLiteral("mnuAbout")));
    QCOMPARE(shell.catalogue().loadedScreen(QStringLiteral("AboutAstro")), about);
    QVERIFY(about->isVisible());
    QVERIFY(astronomy->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    auto* text = textOf(about);
    // Line breaks and trailing spaces are compared exactly, and the visit text follows with its
    // own newline.
    QCOMPARE(text->toPlainText(),
             QStringLiteral("Pellanor while dedicated to providing free and reliable educational \n"
                            "tools holds no responsibility for its tools accuracy on the "
                            "information or the \n"
                            "images it provides.\n"
                            "Pellanor would like to thank NSSDC for the free usage of their \n"
                            "images included with this program. Visit them online at \n"
                            "https://photo-gallery.example/\n") +
                 visitUs + u'\n');
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    auto* ok = control<QPushButton>(about, QStringLiteral("Command1"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // OK only hides About; Astronomy stays and the program does not end.
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(astronomy->isVisible());
    QCOMPARE(shell.programEndings(), 0);
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void AstronomyTest::everyBodyPageFindsInItsTextAndZoomsWithTheWheel_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    const char* const forms[] = {"Sun",     "Mercury", "Venus",  "Earth",   "Mars",
                                 "Jupiter", "Saturn",  "Uranus", "Neptune", "Pluto"};
    // Row n pairs button Command(n+1) with the nth body, in the button order of the main screen.
    for (int index = 0; index < 10; ++index)
        QTest::newRow(forms[index])
            << QStringLiteral("Command%1").arg(index + 1) << QString::fromLatin1(forms[index]);
}

void AstronomyTest::everyBodyPageFindsInItsTextAndZoomsWithTheWheel() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    ShellFixture shell;
    Screen* astronomy = openAstronomy(shell);
    // Unquoted and without commas, the line reads back unchanged, holding "orbit" twice.
    writeDocument(shell, form + QStringLiteral(".txt"), "An orbit and then another orbit");
    Screen* page = openBody(shell, astronomy, button, form);
    // The page must be the active window before key presses and focus checks mean anything.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    QPlainTextEdit* text = textOf(page);

    // Ctrl+F from Back, which has the focus as the page opens.
    QTest::keyClick(control<QPushButton>(page, QStringLiteral("Command1")), Qt::Key_F,
                    Qt::ControlModifier);
    auto* find = control<QLineEdit>(page, QStringLiteral("txtFind"));
    QCOMPARE(QApplication::focusWidget(), find);
    // Searching in capitals must still match both lowercase occurrences. After Return the count
    // reads 2 of 2, both matches are highlighted, and the selection sits on the last one.
    QTest::keyClicks(find, QStringLiteral("ORBIT"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(control<QLabel>(page, QStringLiteral("lblFindCount"))->text(),
             QStringLiteral("2 of 2"));
    QCOMPARE(text->extraSelections().size(), 2);
    QCOMPARE(text->textCursor().selectionStart(), text->toPlainText().lastIndexOf(u"orbit"));

    // The box is editable, and Ctrl with the wheel zooms it all the same.
    QVERIFY(!text->isReadOnly());
    // An angle delta of 240 is two notches of 120. With Ctrl held, the font grows one point per
    // notch, for +2 in all.
    const qreal size = text->font().pointSizeF();
    QWidget* viewport = text->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(text->font().pointSizeF(), size + 2);
    // Ctrl+Minus sent to the find box shrinks the text's font by one point without typing a minus
    // into the search.
    QTest::keyClick(find, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(text->font().pointSizeF(), size + 1);
    QCOMPARE(find->text(), QStringLiteral("ORBIT"));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

// A full QApplication is created, since the tests build and show widgets.
QTEST_MAIN(AstronomyTest)
#include "tst_astronomy.moc"
