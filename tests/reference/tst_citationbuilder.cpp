// The citation builder driven as a student drives it: opened from refmain, a source typed
// into its boxes, authors added and removed, the entries read back and copied.

#include "reference/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

Screen* openBuilder(ShellFixture& shell) {
    norq::registerReferenceScreens(shell.catalogue());
    shell.catalogue().show(QStringLiteral("refmain"));
    Screen* refmain = shell.catalogue().loadedScreen(QStringLiteral("refmain"));
    QTest::mouseClick(control<QPushButton>(refmain, QStringLiteral("Command5")), Qt::LeftButton);
    return shell.catalogue().loadedScreen(QStringLiteral("CitationBuilder"));
}

void chooseType(Screen* screen, const QString& caption) {
    auto* types = control<QComboBox>(screen, QStringLiteral("cboSourceType"));
    types->setCurrentIndex(types->findText(caption));
}

void type(Screen* screen, const QString& box, const QString& text) {
    auto* edit = control<QLineEdit>(screen, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

QString entry(Screen* screen, const QString& box) {
    return control<QTextEdit>(screen, box)->toPlainText();
}

// The three-author journal article with a DOI, typed box by box.
void typeJournalArticle(Screen* screen) {
    chooseType(screen, QStringLiteral("Journal article"));
    const std::pair<const char*, const char*> authors[] = {
        {"Hana", "Sato"}, {"Luis", "Ortega"}, {"Mira", "Kowal"}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("cmdAddAuthor")),
                              Qt::LeftButton);
        type(screen, QStringLiteral("txtAuthorGiven%1").arg(i + 1), authors[i].first);
        type(screen, QStringLiteral("txtAuthorFamily%1").arg(i + 1), authors[i].second);
    }
    type(screen, QStringLiteral("txtTitle"),
         QStringLiteral("Sleep, screens and memory in teenagers"));
    type(screen, QStringLiteral("txtContainer"),
         QStringLiteral("journal of adolescent health studies"));
    type(screen, QStringLiteral("txtDate"), QStringLiteral("2023"));
    type(screen, QStringLiteral("txtVolume"), QStringLiteral("14"));
    type(screen, QStringLiteral("txtIssue"), QStringLiteral("2"));
    type(screen, QStringLiteral("txtPages"), QStringLiteral("101-118"));
    type(screen, QStringLiteral("txtLink"), QStringLiteral("10.4321/jahs.2023.0142"));
}

// The italic fragments of a box, in order.
QStringList italicPieces(const QTextEdit* box) {
    QStringList pieces;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontItalic())
                pieces << it.fragment().text();
    return pieces;
}

} // namespace

class CitationBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void refmainOpensTheBuilderBelowItsButtonsAndBackReturns();
    void aJournalArticleIsWrittenInEveryStyleAtOnce();
    void onlyTheFieldsOfTheChosenTypeAreShown_data();
    void onlyTheFieldsOfTheChosenTypeAreShown();
    void authorRowsComeAndGoAndKeepTheirNamesInOrder();
    void copyPutsRichAndPlainTextOnTheClipboard();
    void anUnreadableDateIsExplainedAndLeftOut();
    void entriesStandSideBySideOrStackedByWidth();
};

void CitationBuilderTest::refmainOpensTheBuilderBelowItsButtonsAndBackReturns() {
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    Screen* refmain = shell.catalogue().loadedScreen(QStringLiteral("refmain"));
    auto* opener = control<QPushButton>(refmain, QStringLiteral("Command5"));
    QCOMPARE(opener->text(), QStringLiteral("Build a Citation"));
    QVERIFY(opener->mapTo(refmain, QPoint()).y() >
            control<QWidget>(refmain, QStringLiteral("Command4"))->mapTo(refmain, QPoint()).y());

    QVERIFY(builder && builder->isVisible());
    QVERIFY(!refmain->isVisible());
    QCOMPARE(builder->windowTitle(), QStringLiteral("Norq Reference Helper - Build a Citation"));
    QTest::mouseClick(control<QPushButton>(builder, QStringLiteral("cmdBack")), Qt::LeftButton);
    QVERIFY(refmain->isVisible());
    QVERIFY(!builder->isVisible());

    // The Exit entry unloads the builder.
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(chooseMenu(builder, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("CitationBuilder")));
    // With no window left, the program ends, as every Exit of the helper does.
    QCOMPARE(shell.programEndings(), 1);
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

void CitationBuilderTest::aJournalArticleIsWrittenInEveryStyleAtOnce() {
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    typeJournalArticle(builder);
    QCOMPARE(entry(builder, QStringLiteral("txtMla")),
             QStringLiteral("Sato, Hana, et al. “Sleep, Screens and Memory in Teenagers.” Journal "
                            "of Adolescent Health Studies, vol. 14, no. 2, 2023, pp. 101-118, "
                            "https://doi.org/10.4321/jahs.2023.0142."));
    QCOMPARE(entry(builder, QStringLiteral("txtApa")),
             QStringLiteral("Sato, H., Ortega, L., & Kowal, M. (2023). Sleep, screens and memory "
                            "in teenagers. Journal of Adolescent Health Studies, 14(2), 101–118. "
                            "https://doi.org/10.4321/jahs.2023.0142"));
    QCOMPARE(entry(builder, QStringLiteral("txtChicago")),
             QStringLiteral("Sato, Hana, Luis Ortega, and Mira Kowal. “Sleep, Screens and Memory "
                            "in Teenagers.” Journal of Adolescent Health Studies 14, no. 2 (2023): "
                            "101–118. https://doi.org/10.4321/jahs.2023.0142."));
    QCOMPARE(entry(builder, QStringLiteral("txtChicagoNote")),
             QStringLiteral("Hana Sato et al., “Sleep, Screens and Memory in Teenagers,” Journal "
                            "of Adolescent Health Studies 14, no. 2 (2023): 101–118, "
                            "https://doi.org/10.4321/jahs.2023.0142."));
    // The journal's name is italic everywhere, APA's volume too.
    QCOMPARE(italicPieces(control<QTextEdit>(builder, QStringLiteral("txtApa"))),
             QStringList(
                 {QStringLiteral("Journal of Adolescent Health Studies"), QStringLiteral("14")}));
    QCOMPARE(italicPieces(control<QTextEdit>(builder, QStringLiteral("txtMla"))),
             QStringList{QStringLiteral("Journal of Adolescent Health Studies")});
    // A bibliography entry hangs; a note indents its first line.
    const QTextBlockFormat hanging = control<QTextEdit>(builder, QStringLiteral("txtChicago"))
                                         ->document()
                                         ->begin()
                                         .blockFormat();
    QVERIFY(hanging.textIndent() < 0 && hanging.leftMargin() == -hanging.textIndent());
    const QTextBlockFormat note = control<QTextEdit>(builder, QStringLiteral("txtChicagoNote"))
                                      ->document()
                                      ->begin()
                                      .blockFormat();
    QVERIFY(note.textIndent() > 0 && note.leftMargin() == 0);
    for (const char* box : {"txtMla", "txtApa", "txtChicago", "txtChicagoNote"})
        QVERIFY(control<QTextEdit>(builder, QString::fromLatin1(box))->isReadOnly());
}

void CitationBuilderTest::onlyTheFieldsOfTheChosenTypeAreShown_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("containerCaption");
    QTest::newRow("book") << "Book" << QStringList{"lstAuthors",   "txtTitle", "txtEdition",
                                                   "txtPublisher", "txtDate",  "txtLink"}
                          << "";
    QTest::newRow("chapter") << "Chapter in an edited book"
                             << QStringList{"lstAuthors", "txtTitle",   "txtContainer",
                                            "lstEditors", "txtEdition", "txtPublisher",
                                            "txtDate",    "txtPages",   "txtLink"}
                             << "Title of the book";
    QTest::newRow("journal") << "Journal article"
                             << QStringList{"lstAuthors", "txtTitle", "txtContainer", "txtDate",
                                            "txtVolume",  "txtIssue", "txtPages",     "txtLink"}
                             << "Name of the journal";
    QTest::newRow("periodical") << "Newspaper or magazine article"
                                << QStringList{"lstAuthors", "txtTitle", "txtContainer", "txtDate",
                                               "txtVolume",  "txtIssue", "txtPages",     "txtLink"}
                                << "Name of the newspaper or magazine";
    QTest::newRow("web page") << "Web page" << QStringList{"lstAuthors", "txtTitle", "txtContainer",
                                                           "txtDate",    "txtLink",  "txtAccessed"}
                              << "Name of the website";
}

void CitationBuilderTest::onlyTheFieldsOfTheChosenTypeAreShown() {
    QFETCH(QString, caption);
    QFETCH(QStringList, shown);
    QFETCH(QString, containerCaption);
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    // A volume typed for an article stays out of a book's entry once the type changes.
    chooseType(builder, QStringLiteral("Journal article"));
    type(builder, QStringLiteral("txtTitle"), QStringLiteral("Tides"));
    type(builder, QStringLiteral("txtVolume"), QStringLiteral("77"));
    chooseType(builder, caption);
    const QStringList every{"lstAuthors", "txtTitle",     "txtContainer", "lstEditors",
                            "txtEdition", "txtPublisher", "txtDate",      "txtVolume",
                            "txtIssue",   "txtPages",     "txtLink",      "txtAccessed"};
    for (const QString& name : every)
        QVERIFY2(control<QWidget>(builder, name)->isVisible() == shown.contains(name),
                 qPrintable(name));
    if (!containerCaption.isEmpty()) {
        QCOMPARE(control<QLineEdit>(builder, QStringLiteral("txtContainer"))->accessibleName(),
                 containerCaption);
        QCOMPARE(control<QLabel>(builder, QStringLiteral("txtContainerCaption"))->text(),
                 containerCaption);
    }
    QCOMPARE(entry(builder, QStringLiteral("txtMla")).contains(u"77"), shown.contains("txtVolume"));
}

void CitationBuilderTest::authorRowsComeAndGoAndKeepTheirNamesInOrder() {
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    typeJournalArticle(builder);
    QVERIFY(QTest::qWaitForWindowActive(builder));
    // Add from the keyboard puts the cursor in the new row.
    auto* add = control<QPushButton>(builder, QStringLiteral("cmdAddAuthor"));
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    auto* fourth = control<QLineEdit>(builder, QStringLiteral("txtAuthorGiven4"));
    QVERIFY(fourth);
    QCOMPARE(QApplication::focusWidget(), fourth);
    QCOMPARE(fourth->accessibleName(), QStringLiteral("Author 4 given names"));
    // An empty row changes nothing.
    QVERIFY(entry(builder, QStringLiteral("txtChicago"))
                .startsWith(u"Sato, Hana, Luis Ortega, and Mira Kowal."));

    // Removing the first author: the rows below move up and take its names.
    QTest::mouseClick(control<QPushButton>(builder, QStringLiteral("cmdRemoveAuthor1")),
                      Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(control<QLineEdit>(builder, QStringLiteral("txtAuthorFamily1"))->text(),
             QStringLiteral("Ortega"));
    QCOMPARE(control<QPushButton>(builder, QStringLiteral("cmdRemoveAuthor2"))->accessibleName(),
             QStringLiteral("Remove author 2"));
    QVERIFY(!builder->findChild<QLineEdit*>(QStringLiteral("txtAuthorGiven4")));
    QVERIFY(
        entry(builder, QStringLiteral("txtMla")).startsWith(u"Ortega, Luis, and Mira Kowal. “"));
    QVERIFY(entry(builder, QStringLiteral("txtChicagoNote"))
                .startsWith(u"Luis Ortega and Mira Kowal, “"));

    // Tab walks the rows in their order on screen, new rows included.
    auto* family1 = control<QLineEdit>(builder, QStringLiteral("txtAuthorFamily1"));
    family1->setFocus();
    QTest::keyClick(family1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRemoveAuthor1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtAuthorGiven2"));
}

void CitationBuilderTest::copyPutsRichAndPlainTextOnTheClipboard() {
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    QTest::mouseClick(control<QPushButton>(builder, QStringLiteral("cmdCopyApa")), Qt::LeftButton);
    QVERIFY(builder->statusBar()->currentMessage().startsWith(u"Nothing to copy"));

    typeJournalArticle(builder);
    QTest::mouseClick(control<QPushButton>(builder, QStringLiteral("cmdCopyApa")), Qt::LeftButton);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml() && copied->hasText());
    QCOMPARE(copied->text(), entry(builder, QStringLiteral("txtApa")));
    QVERIFY2(copied->html().contains(u"<i>Journal of Adolescent Health Studies</i>, <i>14</i>(2)"),
             qPrintable(copied->html()));
    QVERIFY(copied->html().contains(u"Sato, H., Ortega, L., &amp; Kowal, M."));

    QTest::mouseClick(control<QPushButton>(builder, QStringLiteral("cmdCopyChicagoNote")),
                      Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             entry(builder, QStringLiteral("txtChicagoNote")));
    QVERIFY(!builder->statusBar()->currentMessage().isEmpty());
}

void CitationBuilderTest::anUnreadableDateIsExplainedAndLeftOut() {
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    chooseType(builder, QStringLiteral("Book"));
    type(builder, QStringLiteral("txtTitle"), QStringLiteral("Tides"));
    type(builder, QStringLiteral("txtDate"), QStringLiteral("last spring"));
    QVERIFY(builder->statusBar()->currentMessage().contains(u"“last spring” is not a date"));
    QCOMPARE(entry(builder, QStringLiteral("txtApa")), QStringLiteral("Tides. (n.d.)."));
    type(builder, QStringLiteral("txtDate"), QStringLiteral("March 2020"));
    QCOMPARE(entry(builder, QStringLiteral("txtApa")), QStringLiteral("Tides. (2020)."));
    QVERIFY(builder->statusBar()->currentMessage().isEmpty());
    // The date box's hint is shown when it takes the focus.
    QVERIFY(QTest::qWaitForWindowActive(builder));
    control<QLineEdit>(builder, QStringLiteral("txtPublisher"))->setFocus();
    QVERIFY(builder->statusBar()->currentMessage().contains(u"place of publication"));
}

void CitationBuilderTest::entriesStandSideBySideOrStackedByWidth() {
    ShellFixture shell;
    Screen* builder = openBuilder(shell);
    auto* mla = control<QGroupBox>(builder, QStringLiteral("fraMla"));
    auto* apa = control<QGroupBox>(builder, QStringLiteral("fraApa"));
    auto* chicago = control<QGroupBox>(builder, QStringLiteral("fraChicago"));
    builder->resize(1200, 800);
    QApplication::processEvents();
    QCOMPARE(apa->y(), mla->y());
    QVERIFY(mla->x() < apa->x() && apa->x() < chicago->x());
    builder->resize(700, 900);
    QApplication::processEvents();
    QCOMPARE(apa->x(), mla->x());
    QVERIFY(mla->y() < apa->y() && apa->y() < chicago->y());
    QCOMPARE(mla->title(), QStringLiteral("MLA 9th edition (2021)"));
    QCOMPARE(apa->title(), QStringLiteral("APA 7th edition (2019)"));
    QCOMPARE(chicago->title(), QStringLiteral("Chicago 18th edition (2024)"));
}

QTEST_MAIN(CitationBuilderTest)
#include "tst_citationbuilder.moc"
