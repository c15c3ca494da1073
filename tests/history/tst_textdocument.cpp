#include "history/textdocument.h"
#include "shell/screen.h"
#include "support/shellfixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using norq::MessageButtons;
using norq::MessageIcon;
using norq::ReadMode;
using norq::testing::ShellFixture;

Q_DECLARE_METATYPE(norq::ReadMode)

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A box on a loaded screen, with text in it that a load must replace.
QPlainTextEdit* boxOnAPage(ShellFixture& shell) {
    shell.registerPlainScreen(QStringLiteral("Page"));
    auto* box = new QPlainTextEdit(shell.catalogue().screen(QStringLiteral("Page")));
    box->setPlainText(QStringLiteral("left over from the last visit"));
    return box;
}

norq::Screen& page(ShellFixture& shell) {
    return *shell.catalogue().loadedScreen(QStringLiteral("Page"));
}

} // namespace

class TextDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void readsItemsAndLinesByTheDocumentRules_data();
    void readsItemsAndLinesByTheDocumentRules();
    void loadingReplacesTheBoxTextEachTime();
    void aDocumentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce_data();
    void aDocumentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce();
};

void TextDocumentTest::readsItemsAndLinesByTheDocumentRules_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadMode>("mode");
    QTest::addColumn<QString>("expected");
    auto both = [](const char* name, const QByteArray& bytes, const QString& expected) {
        QTest::addRow("%s, by field", name) << bytes << ReadMode::ByField << expected;
        QTest::addRow("%s, by line", name) << bytes << ReadMode::ByLine << expected;
    };
    auto row = [](const char* name, const QByteArray& bytes, ReadMode mode,
                  const QString& expected) {
        QTest::addRow("%s, by %s", name, mode == ReadMode::ByField ? "field" : "line")
            << bytes << mode << expected;
    };

    both("empty document", "", QString());
    const QByteArray unquoted = "Alpha, beta\r\ngamma\r\n";
    row("unquoted", unquoted, ReadMode::ByField, QStringLiteral("Alphabetagamma"));
    row("unquoted", unquoted, ReadMode::ByLine, QStringLiteral("Alpha, betagamma"));
    row("quoted", "\"Alpha, beta\"\r\n\"gamma\"\r\n", ReadMode::ByField,
        QStringLiteral("Alpha, betagamma"));
    row("quoted lines ending in a blank", "\"The war began \"\r\n\"in 1861.\"\r\n",
        ReadMode::ByField, QStringLiteral("The war began in 1861."));
    both("last line without a line end", "Alpha\r\nbeta", QStringLiteral("Alphabeta"));
    both("empty first line", "\r\nAlpha\r\n", QStringLiteral("Alpha"));
    both("carriage return alone", "Alpha\rbeta\r", QStringLiteral("Alphabeta"));
    row("line feed alone", "Alpha, beta\ngamma\n", ReadMode::ByField,
        QStringLiteral("Alphabetagamma"));
    row("line feed alone", "Alpha, beta\ngamma\n", ReadMode::ByLine,
        QStringLiteral("Alpha, betagamma"));
    row("empty items", "Alpha,,beta,\r\n,gamma", ReadMode::ByField,
        QStringLiteral("Alphabetagamma"));
    row("tabs and blanks before items", "\tAlpha,\t beta, \t\"gamma, delta\"", ReadMode::ByField,
        QStringLiteral("Alphabetagamma, delta"));
    row("tabs and blanks before lines", "\tAlpha,\t beta", ReadMode::ByLine,
        QStringLiteral("\tAlpha,\t beta"));
    row("numbers, dates and truth values", "007, 1.50, 07/04/1776, True, -0", ReadMode::ByField,
        QStringLiteral("0071.5007/04/1776True-0"));
    row("text after a closing quote", "\"Alpha\" and more,beta", ReadMode::ByField,
        QStringLiteral("Alphabeta"));
    row("quote inside an unquoted item", "say \"hi\" now", ReadMode::ByField,
        QStringLiteral("say \"hi\" now"));
    both("Windows-1252 e acute at the end", "caf\xe9", QStringLiteral("caf\u00e9"));
    both("Windows-1252 quotes, dash and euro", "\x93Hi\x94 \x96 \x80 5",
         QStringLiteral("\u201cHi\u201d \u2013 \u20ac 5"));
    both("UTF-8 e acute", "caf\xc3\xa9", QStringLiteral("caf\u00e9"));
    both("UTF-8 with a byte order mark", "\xef\xbb\xbf\xc3\xa9t\xc3\xa9",
         QStringLiteral("\u00e9t\u00e9"));
}

void TextDocumentTest::readsItemsAndLinesByTheDocumentRules() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadMode, mode);
    QFETCH(QString, expected);
    QCOMPARE(norq::readTextDocument(bytes, mode), expected);
}

void TextDocumentTest::loadingReplacesTheBoxTextEachTime() {
    ShellFixture shell;
    QPlainTextEdit* box = boxOnAPage(shell);
    writeFile(shell.programDirectory() + QStringLiteral("/HenryVII.txt"),
              "\"Henry VII, the first Tudor king, \"\r\n\"was born in 1457.\"\r\n");
    const QString expected = QStringLiteral("Henry VII, the first Tudor king, was born in 1457.");
    norq::loadTextDocument(page(shell), box, QStringLiteral("HenryVII.txt"), ReadMode::ByField);
    QCOMPARE(box->toPlainText(), expected);
    norq::loadTextDocument(page(shell), box, QStringLiteral("HenryVII.txt"), ReadMode::ByField);
    QCOMPARE(box->toPlainText(), expected);
    QVERIFY(shell.services().messageBoxes().empty());
}

void TextDocumentTest::aDocumentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder in its place") << true;
}

void TextDocumentTest::aDocumentThatCannotBeReadLeavesTheBoxEmptyAndSaysSoOnce() {
    QFETCH(bool, folderInItsPlace);
    ShellFixture shell;
    QPlainTextEdit* box = boxOnAPage(shell);
    if (folderInItsPlace)
        QVERIFY(QDir(shell.programDirectory()).mkdir(QStringLiteral("14.txt")));
    norq::loadTextDocument(page(shell), box, QStringLiteral("14.txt"), ReadMode::ByField);
    QVERIFY(box->toPlainText().isEmpty());
    const auto& boxes = shell.services().messageBoxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QVERIFY2(boxes.front().text.contains(QStringLiteral("\"14.txt\"")),
             qPrintable(boxes.front().text));
    QCOMPARE(boxes.front().buttons, MessageButtons::Ok);
    QCOMPARE(boxes.front().icon, MessageIcon::Information);
    QCOMPARE(boxes.front().title, QStringLiteral("Document Not Found"));
    QCOMPARE(boxes.front().owner.data(), &page(shell));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
}

QTEST_MAIN(TextDocumentTest)
#include "tst_textdocument.moc"
