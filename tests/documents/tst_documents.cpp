/*
 * Tests the document reader and loader. Table rows of raw bytes and a read mode go straight to
 * norq::readTextDocument, and each result is compared with the expected joined text. ByField rows
 * drop commas, line ends, leading tabs and blanks, and quotes. ByLine rows keep each line as typed
 * and remove only the line ends. The loader tests write files into a temporary directory and call
 * norq::loadDocument, expecting text read afresh on each call, an Unreadable error for anything
 * but a regular file or a link to one, and a TooLarge error carrying the size for a file over the
 * limit.
 */
#include "documents/documentloader.h"
#include "documents/textdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using norq::ReadMode;

// Lets ReadMode travel through QTest::addColumn and QFETCH as a column of the data table.
Q_DECLARE_METATYPE(norq::ReadMode)

namespace {

// Replaces whatever the file held with exactly these bytes. A failed check records the failure and
// returns from this helper only, so the calling test runs on and its own later checks fail.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the count with bytes.size() catches a short write as well as a failed open.
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void readsItemsAndLinesByTheDocumentRules_data();
    void readsItemsAndLinesByTheDocumentRules();
    void loadsTheWholeFileAfreshOnEveryCall();
    void aDocumentThatCannotBeReadIsAnErrorNamingIt_data();
    void aDocumentThatCannotBeReadIsAnErrorNamingIt();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void aDocumentPastTheSizeLimitIsRefusedUnread();
};

// Each row gives the input bytes, a mode and the expected text. `both` adds a case whose result is
// the same under either mode. `row` adds a single mode and puts that mode in the row name, so two
// rows sharing a name stay distinct.
void DocumentsTest::readsItemsAndLinesByTheDocumentRules_data() {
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

    // Empty input reads as empty text under either mode.
    both("empty document", "", QString());
    // Worked example: ByField splits at the comma and both CRLFs and drops the blank after the
    // comma, giving "Alpha"+"beta"+"gamma". ByLine drops only the CRLFs, so it gives "Alpha,
    // betagamma".
    const QByteArray unquoted = "Alpha, beta\r\ngamma\r\n";
    row("unquoted", unquoted, ReadMode::ByField, QStringLiteral("Alphabetagamma"));
    row("unquoted", unquoted, ReadMode::ByLine, QStringLiteral("Alpha, betagamma"));
    row("quoted", "\"Alpha, beta\"\r\n\"gamma\"\r\n", ReadMode::ByField,
        QStringLiteral("Alpha, betagamma"));
    // The blank before the first closing quote lies inside the quotes and is kept, so joining the
    // two items still leaves a space before "in".
    row("quoted lines ending in a blank", "\"The war began \"\r\n\"in 1861.\"\r\n",
        ReadMode::ByField, QStringLiteral("The war began in 1861."));
    both("last line without a line end", "Alpha\r\nbeta", QStringLiteral("Alphabeta"));
    both("empty first line", "\r\nAlpha\r\n", QStringLiteral("Alpha"));
    // A carriage return with no line feed after it also ends a line.
    both("carriage return alone", "Alpha\rbeta\r", QStringLiteral("Alphabeta"));
    row("line feed alone", "Alpha, beta\ngamma\n", ReadMode::ByField,
        QStringLiteral("Alphabetagamma"));
    row("line feed alone", "Alpha, beta\ngamma\n", ReadMode::ByLine,
        QStringLiteral("Alpha, betagamma"));
    row("empty items", "Alpha,,beta,\r\n,gamma", ReadMode::ByField,
        QStringLiteral("Alphabetagamma"));
    // Only tabs and blanks before an item are dropped. The quoted item keeps its own comma and
    // blank.
    row("tabs and blanks before items", "\tAlpha,\t beta, \t\"gamma, delta\"", ReadMode::ByField,
        QStringLiteral("Alphabetagamma, delta"));
    // In ByLine mode leading tabs, blanks and commas all stay as typed.
    row("tabs and blanks before lines", "\tAlpha,\t beta", ReadMode::ByLine,
        QStringLiteral("\tAlpha,\t beta"));
    // Items stay text: leading zeros, the trailing zero of "1.50" and the sign of "-0" all come
    // through unchanged.
    row("numbers, dates and truth values", "007, 1.50, 07/04/1776, True, -0", ReadMode::ByField,
        QStringLiteral("0071.5007/04/1776True-0"));
    // After a closing quote, the rest of the item up to the next comma is dropped.
    row("text after a closing quote", "\"Alpha\" and more,beta", ReadMode::ByField,
        QStringLiteral("Alphabeta"));
    // A quote that does not open the item is an ordinary character, and so is its closing partner.
    row("quote inside an unquoted item", "say \"hi\" now", ReadMode::ByField,
        QStringLiteral("say \"hi\" now"));
    // Bytes that are not valid UTF-8 make the file read as Windows-1252, one character per byte.
    both("Windows-1252 e acute at the end", "caf\xe9", QStringLiteral("caf\u00e9"));
    both("Windows-1252 quotes, dash and euro", "\x93Hi\x94 \x96 \x80 5",
         QStringLiteral("\u201cHi\u201d \u2013 \u20ac 5"));
    both("UTF-8 e acute", "caf\xc3\xa9", QStringLiteral("caf\u00e9"));
    // A byte order mark at the very start is removed before decoding.
    both("UTF-8 with a byte order mark", "\xef\xbb\xbf\xc3\xa9t\xc3\xa9",
         QStringLiteral("\u00e9t\u00e9"));

    // The choice of encoding sees the whole file: a sequence split by a dropped line end, or
    // invalid bytes in text that is dropped, make the file Windows-1252.
    both("UTF-8 sequence split by a line end", "caf\xc3\r\n\xa9",
         QStringLiteral("caf\u00c3\u00a9"));
    // The byte after the closing quote is dropped with the rest of that item. It still makes the
    // whole file invalid UTF-8, so the quoted pair of bytes reads as two Windows-1252 characters.
    row("invalid byte after a closing quote", "\"caf\xc3\xa9\"\xe9,x", ReadMode::ByField,
        QStringLiteral("caf\u00c3\u00a9x"));
    // Here the bytes after the quote are valid UTF-8, so the file stays UTF-8 and the quoted item
    // decodes to one character.
    row("UTF-8 after a closing quote", "\"caf\xc3\xa9\"\xc3\xa9,x", ReadMode::ByField,
        QStringLiteral("caf\u00e9x"));
    // Overlong forms, encoded surrogates and code points above U+10FFFF do not count as UTF-8, so
    // each of these files falls back to Windows-1252 byte by byte.
    both("overlong slash", "\xc0\xaf", QStringLiteral("\u00c0\u00af"));
    both("overlong three-byte slash", "\xe0\x80\xaf", QStringLiteral("\u00e0\u20ac\u00af"));
    both("encoded surrogate", "\xed\xa0\x80", QStringLiteral("\u00ed\u00a0\u20ac"));
    both("code point past U+10FFFF", "\xf4\x90\x80\x80",
         QStringLiteral("\u00f4\u0090\u20ac\u20ac"));
    // Noncharacters and characters above 16 bits are valid UTF-8 and are kept. The second one
    // becomes a surrogate pair in the QString.
    both("noncharacter and a character beyond 16 bits", "\xef\xbf\xbf\xf0\x9f\x98\x80",
         QString::fromUtf16(u"\uffff\U0001F600"));
    // A byte order mark is only removed at offset zero. After a line end it stays in the text as a
    // character.
    both("byte order mark after a line end", "\r\n\xef\xbb\xbfZ", QStringLiteral("\ufeffZ"));
    // Once the file is Windows-1252, the byte order mark bytes are not removed and read as three
    // ordinary characters.
    both("byte order mark on a Windows-1252 file", "\xef\xbb\xbf\xe9",
         QStringLiteral("\u00ef\u00bb\u00bf\u00e9"));
    // Every byte in the range yields exactly one character, including the ones the encoding leaves
    // undefined, so nothing is dropped or turned into an error.
    both("Windows-1252 0x80-0x9F, undefined ones included",
         "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f"
         "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f",
         QString::fromUtf16(u"\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021"
                            u"\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f"
                            u"\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014"
                            u"\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178"));
    // Line ends between quotes belong to the item and are kept.
    row("line ends inside quotes", "\"Alpha\r\nbeta\"", ReadMode::ByField,
        QStringLiteral("Alpha\r\nbeta"));
    // A quote that never closes runs to the end of the input, and the comma inside it is kept.
    row("unclosed quote", "\"Alpha, beta", ReadMode::ByField, QStringLiteral("Alpha, beta"));

    // Long runs with separators and multi-byte sequences at odd offsets inside them, and a
    // sequence cut off at the very end of a long run.
    const QByteArray a15(15, 'a');
    // The runs of 15 and 20 put the special bytes away from the start. The two-byte sequence sits
    // at offsets 15–16, and the four-byte one starts at offset 14 because a15.left(14) is one byte
    // shorter.
    const QByteArray b20(20, 'b');
    both("two-byte sequence across a step", a15 + "\xc3\xa9" + b20,
         QString(a15) + u'\u00e9' + QString(b20));
    both("four-byte sequence across a step", a15.left(14) + "\xf0\x9f\x98\x80" + b20,
         QString(a15.left(14)) + QString::fromUtf16(u"\U0001F600") + QString(b20));
    // In ByField mode the CRLF, the LF and the comma all split items. In the next row, ByLine
    // drops only the line ends and keeps ",b".
    row("separators on a step", a15 + "a\r\n" + a15 + ",b\n" + b20, ReadMode::ByField,
        QString(a15) + u'a' + QString(a15) + u'b' + QString(b20));
    row("separators on a step", a15 + "a\r\n" + a15 + ",b\n" + b20, ReadMode::ByLine,
        QString(a15) + u'a' + QString(a15) + QStringLiteral(",b") + QString(b20));
    // The two leading blanks before each quote are dropped, the blank kept inside the first
    // closing quote separates the joined lines, and the UTF-8 sequence in the middle decodes.
    row("long quoted line as the documents are written",
        "  \"" + b20 + ", caf\xc3\xa9 " + b20 + " \"\r\n  \"" + b20 + "\"\r\n", ReadMode::ByField,
        QString(b20) + QStringLiteral(", caf\u00e9 ") + QString(b20) + u' ' + QString(b20));
    both("Windows-1252 in a long run", b20 + "\x93\xe9\x94" + b20,
         QString(b20) + QStringLiteral("\u201c\u00e9\u201d") + QString(b20));
    // A lead byte with nothing after it at the end of the file is invalid UTF-8, so the whole file
    // reads as Windows-1252.
    both("sequence cut off after a long run", b20 + "\xc3", QString(b20) + u'\u00c3');
}

// Decodes the row's bytes in memory, so these cases never touch the file system.
void DocumentsTest::readsItemsAndLinesByTheDocumentRules() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadMode, mode);
    QFETCH(QString, expected);
    QCOMPARE(norq::readTextDocument(bytes, mode), expected);
}

void DocumentsTest::loadsTheWholeFileAfreshOnEveryCall() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("HenryVII.txt"));
    // Quoted items with a blank kept before the first closing quote, so the two lines join into
    // one sentence.
    writeFile(path, "\"Henry VII, the first Tudor king, \"\r\n\"was born in 1457.\"\r\n");
    const auto first =
        norq::loadDocument(directory.path(), QStringLiteral("HenryVII.txt"), ReadMode::ByField);
    QVERIFY(!first.error);
    QCOMPARE(first.text, QStringLiteral("Henry VII, the first Tudor king, was born in 1457."));

    // Nothing is kept between calls: a changed file reads as it now is.
    writeFile(path, "Henry VII, king\r\nfrom 1485");
    // The file is now shorter and has no quotes. The expected text fits only the new content, so
    // text kept from the first call would fail the comparison.
    const auto second =
        norq::loadDocument(directory.path(), QStringLiteral("HenryVII.txt"), ReadMode::ByLine);
    QVERIFY(!second.error);
    QCOMPARE(second.text, QStringLiteral("Henry VII, kingfrom 1485"));
}

// Two ways a document can be unreadable: no entry at that name, or a directory at that name.
void DocumentsTest::aDocumentThatCannotBeReadIsAnErrorNamingIt_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder in its place") << true;
}

void DocumentsTest::aDocumentThatCannotBeReadIsAnErrorNamingIt() {
    QFETCH(bool, folderInItsPlace);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    if (folderInItsPlace)
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("14.txt")));
    // Both modes are checked, because the error must be the same whichever way the text would be
    // read.
    for (const ReadMode mode : {ReadMode::ByField, ReadMode::ByLine}) {
        const auto loaded = norq::loadDocument(directory.path(), QStringLiteral("14.txt"), mode);
        QVERIFY(loaded.error);
        QCOMPARE(loaded.error->problem, norq::DocumentProblem::Unreadable);
        QCOMPARE(loaded.error->fileName, QStringLiteral("14.txt"));
        // The error reports the directory exactly as it was passed in, alongside the file name.
        QCOMPARE(loaded.error->directory, directory.path());
        QVERIFY(loaded.text.isEmpty());
    }
}

// `kind` selects what Sun.txt is made as. Only the link to a regular file must be read. Kinds that
// begin with '/' are device paths that Sun.txt is linked to directly.
void DocumentsTest::onlyARegularFileIsRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("a link to a regular file") << QStringLiteral("link to a file") << true;
    QTest::newRow("a link to nothing") << QStringLiteral("broken link") << false;
#ifdef Q_OS_UNIX
    // Opening a pipe waits for a writer, for ever; a device never ends.
    QTest::newRow("a named pipe") << QStringLiteral("pipe") << false;
    QTest::newRow("a link to a random source") << QStringLiteral("/dev/urandom") << false;
    QTest::newRow("a link to an endless source of zeros") << QStringLiteral("/dev/zero") << false;
    QTest::newRow("a link to a pipe") << QStringLiteral("link to a pipe") << false;
#endif
}

// Builds Sun.txt as the row's kind and then loads it with ByLine. The result is either the linked
// file's text or an Unreadable error with empty text.
void DocumentsTest::onlyARegularFileIsRead() {
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString document = directory.filePath(QStringLiteral("Sun.txt"));
    const QString other = directory.filePath(QStringLiteral("other"));
    if (kind == u"link to a file") {
        writeFile(other, "The Sun");
        QVERIFY(QFile::link(other, document));
    } else if (kind == u"broken link") {
        // "other" is never created, so this link points at nothing.
        QVERIFY(QFile::link(other, document));
    } else if (kind.startsWith(u'/')) {
        QVERIFY(QFile::link(kind, document));
    } else {
#ifdef Q_OS_UNIX
        // For "pipe" the FIFO is made at the document's own path. For "link to a pipe" it is made
        // at "other", and the document links to it.
        const QString pipe = kind == u"pipe" ? document : other;
        // mkfifo returns 0 on success. Mode 0600 gives read and write to the owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (pipe != document)
            QVERIFY(QFile::link(pipe, document));
#endif
    }
    const auto loaded =
        norq::loadDocument(directory.path(), QStringLiteral("Sun.txt"), ReadMode::ByLine);
    if (read) {
        QVERIFY(!loaded.error);
        QCOMPARE(loaded.text, QStringLiteral("The Sun"));
        return;
    }
    QVERIFY(loaded.error);
    QCOMPARE(loaded.error->problem, norq::DocumentProblem::Unreadable);
    QCOMPARE(loaded.error->fileName, QStringLiteral("Sun.txt"));
    QVERIFY(loaded.text.isEmpty());
}

void DocumentsTest::aDocumentPastTheSizeLimitIsRefusedUnread() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("Mars.txt"));
    // Exactly at the limit: read as usual.
    writeFile(path, "\"Mars, the red planet\"");
    // The limit is this file's exact size, so the first load sits right on it.
    const qint64 limit = QFileInfo(path).size();
    const auto atTheLimit =
        norq::loadDocument(directory.path(), QStringLiteral("Mars.txt"), ReadMode::ByField, limit);
    QVERIFY(!atTheLimit.error);
    QCOMPARE(atTheLimit.text, QStringLiteral("Mars, the red planet"));

    // One byte more: refused with its size, and nothing of it read.
    writeFile(path, "\"Mars, the red planet\"!");
    const auto past =
        norq::loadDocument(directory.path(), QStringLiteral("Mars.txt"), ReadMode::ByField, limit);
    QVERIFY(past.error);
    QCOMPARE(past.error->problem, norq::DocumentProblem::TooLarge);
    // The error reports the file's real size, limit + 1, rather than the limit.
    QCOMPARE(past.error->size, limit + 1);
    QCOMPARE(past.error->fileName, QStringLiteral("Mars.txt"));
    QCOMPARE(past.error->directory, directory.path());
    QVERIFY(past.text.isEmpty());

    // The program's own limit: a sparse file of a gigabyte costs no disk and is refused.
    QFile huge(path);
    QVERIFY(huge.resize(qint64{1024} * 1024 * 1024));
    // No limit argument is passed, so the loader's own default applies, and a file of 1024³ bytes
    // must exceed it.
    const auto gigabyte =
        norq::loadDocument(directory.path(), QStringLiteral("Mars.txt"), ReadMode::ByLine);
    QVERIFY(gigabyte.error);
    QCOMPARE(gigabyte.error->problem, norq::DocumentProblem::TooLarge);
    QCOMPARE(gigabyte.error->size, qint64{1024} * 1024 * 1024);
}

QTEST_GUILESS_MAIN(DocumentsTest)
#include "tst_documents.moc"
