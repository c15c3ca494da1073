// Hostile files in the program folder: whatever stands where a reading text or the element
// database belongs (a pipe, a device, a file of a gigabyte, text without a blank, a
// database that never answers or that readers would write beside), the page answers at
// once with at most one message box, creates nothing, and goes on working.

#include "../elements/elementdatabase.h"
#include "chemistry/registration.h"
#include "documents/documentloader.h"
#include "history/registration.h"
#include "shell/boundedparagraphs.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using norq::Screen;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

const QString page = QStringLiteral("AmericanCivilWar");
const QString document = QStringLiteral("AmericanCivilWar.txt");
const QString ordinaryText =
    QStringLiteral("The war began at Fort Sumter, South Carolina, in April 1861.");

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The history helper with the Civil War page, a by-line reading page, already read once
// from an ordinary document.
class ReadingShell : public ShellFixture {
public:
    ReadingShell() {
        norq::registerHistoryScreens(catalogue());
        writeFile(path(), ordinaryText.toLatin1() + "\r\n");
        catalogue().show(page);
    }

    QString path() const { return programDirectory() + u'/' + document; }
    QPlainTextEdit* box() {
        return control<QPlainTextEdit>(catalogue().loadedScreen(page), QStringLiteral("Text1"));
    }
    // Opens the page again, which reads the document again.
    void reopen() {
        catalogue().hide(page);
        catalogue().show(page);
    }
};

// Puts `kind` where the document belongs; false where this system cannot make one.
bool makeHostileDocument(const QString& kind, const QString& path) {
    QFile::remove(path);
    if (kind == u"a named pipe") {
#ifdef Q_OS_UNIX
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
        return false;
#endif
    }
    if (kind == u"a link to a random source")
        return QFile::exists(QStringLiteral("/dev/urandom")) &&
               QFile::link(QStringLiteral("/dev/urandom"), path);
    // Sparse files: their size costs no disk.
    QFile file(path);
    constexpr qint64 gibibyte = qint64(1024) * 1024 * 1024;
    const qint64 size = kind == u"one byte past the limit" ? norq::largestDocument + 1 : gibibyte;
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT
private slots:
    void aDocumentThatIsNoFileOrTooLargeIsRefused_data();
    void aDocumentThatIsNoFileOrTooLargeIsRefused();
    void textWithoutBlanksIsShownAsRead_data();
    void textWithoutBlanksIsShownAsRead();
    void aHostileElementDatabaseEndsInTheFailureBox_data();
    void aHostileElementDatabaseEndsInTheFailureBox();
};

void HostileFilesTest::aDocumentThatIsNoFileOrTooLargeIsRefused_data() {
    QTest::addColumn<QString>("title");
    // What the message must say besides the file's name: its size, where it has one.
    QTest::addColumn<QString>("size");
    // Before: open() waited for a writer for ever.
    QTest::newRow("a named pipe") << QStringLiteral("Document Not Found") << QString();
    // Before: read until memory ran out, then aborted.
    QTest::newRow("a link to a random source") << QStringLiteral("Document Not Found") << QString();
    // Before: 6 GB of memory and half a minute with the window frozen.
    QTest::newRow("a document of a gigabyte")
        << QStringLiteral("Document Too Large") << QStringLiteral("1,073,741,824 bytes");
    QTest::newRow("one byte past the limit")
        << QStringLiteral("Document Too Large") << QStringLiteral("67,108,865 bytes");
}

void HostileFilesTest::aDocumentThatIsNoFileOrTooLargeIsRefused() {
    QFETCH(QString, title);
    QFETCH(QString, size);
    ReadingShell shell;
    QCOMPARE(shell.box()->toPlainText(), ordinaryText);
    if (!makeHostileDocument(QString::fromLatin1(QTest::currentDataTag()), shell.path()))
        QSKIP("this system cannot make such a file");

    shell.reopen();
    QCOMPARE(shell.box()->toPlainText(), QString());
    const auto& boxes = shell.services().messageBoxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title, title);
    QVERIFY2(boxes[0].text.contains(u'"' + document + u'"'), qPrintable(boxes[0].text));
    if (!size.isEmpty())
        QVERIFY2(boxes[0].text.contains(size), qPrintable(boxes[0].text));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
    QVERIFY(shell.catalogue().loadedScreen(page)->isVisible());

    // An ordinary document in its place is read at the next opening.
    QFile::remove(shell.path());
    writeFile(shell.path(), ordinaryText.toLatin1());
    shell.reopen();
    QCOMPARE(shell.box()->toPlainText(), ordinaryText);
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(shell.programEndings(), 0);
}

void HostileFilesTest::textWithoutBlanksIsShownAsRead_data() {
    QTest::addColumn<QString>("text");
    // Whether the box shows it exactly, or (past the bound) with line feeds added only.
    QTest::addColumn<bool>("exactly");
    QTest::addColumn<QTextOption::WrapMode>("wrap");
    const auto run = [](qsizetype length) { return QString(length, u'x'); };
    const auto wordWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    const auto anywhere = QTextOption::WrapAnywhere;
    QTest::newRow("prose") << ordinaryText.repeated(500) << true << wordWrap;
    QTest::newRow("a word as long as any")
        << ordinaryText + u' ' + run(norq::longestWord) << true << wordWrap;
    // Before: a line feed at 4,096 characters.
    QTest::newRow("a run of 6,000 in prose")
        << ordinaryText + run(6000) + u' ' + ordinaryText << true << anywhere;
    QTest::newRow("a run of 64 Ki") << run(norq::longestUnbrokenRun) << true << anywhere;
    QTest::newRow("a run of a megabyte") << run(qsizetype{1024} * 1024) << false << anywhere;
}

void HostileFilesTest::textWithoutBlanksIsShownAsRead() {
    QFETCH(QString, text);
    QFETCH(bool, exactly);
    QFETCH(QTextOption::WrapMode, wrap);
    ReadingShell shell;
    writeFile(shell.path(), text.toLatin1());
    QElapsedTimer clock;
    clock.start();
    shell.reopen();
    const qint64 reading = clock.restart();
    QCoreApplication::processEvents(); // the box lays out what it shows
    qInfo("read in %lld ms, laid out in %lld ms", reading, clock.elapsed());

    QPlainTextEdit* box = shell.box();
    if (exactly) {
        QCOMPARE(box->toPlainText(), text);
    } else {
        QVERIFY(box->toPlainText().remove(u'\n') == text);
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            QVERIFY(block.length() - 1 <= norq::longestParagraph);
    }
    QCOMPARE(box->wordWrapMode(), wrap);
    QVERIFY(shell.services().messageBoxes().empty());

    // The next document gets the wrapping it needs.
    writeFile(shell.path(), ordinaryText.toLatin1());
    shell.reopen();
    QCOMPARE(box->toPlainText(), ordinaryText);
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void HostileFilesTest::aHostileElementDatabaseEndsInTheFailureBox_data() {
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("failure"); // the message box's text; empty for none
    // Before: Calculate never came back. Every row of the view is made as it is asked for,
    // and none ever matches.
    QTest::newRow("a view over an endless query as tblPeriodic")
        << QStringList{QStringLiteral("CREATE VIEW tblPeriodic AS WITH RECURSIVE n(i) AS "
                                      "(SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                      "SELECT 'x' || i AS Symbol, i AS Atomic_Mass FROM n")}
        << QStringLiteral("0")
        << QStringLiteral("Description: The element database took longer than a second to "
                          "answer.\r\nNumber: 9");
    // Before: the lookup left a -wal and a -shm file beside the database.
    QTest::newRow("a database in write-ahead-log mode")
        << QStringList{QStringLiteral("PRAGMA journal_mode=WAL"),
                       QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT, Atomic_Mass REAL)"),
                       QStringLiteral("INSERT INTO tblPeriodic VALUES ('Fe', 55.845)")}
        << QStringLiteral("111.69") << QString();
}

void HostileFilesTest::aHostileElementDatabaseEndsInTheFailureBox() {
    QFETCH(QStringList, statements);
    QFETCH(QString, result);
    QFETCH(QString, failure);
    ShellFixture shell;
    const QString file = shell.programDirectory() + QStringLiteral("/Elements.mdb");
    QVERIFY(norq::testing::writeDatabase(file, statements));
    const QDir folder(shell.programDirectory());
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(before, QStringList{QStringLiteral("Elements.mdb")});

    norq::registerChemistryScreens(shell.catalogue());
    shell.catalogue().show(QStringLiteral("MolarMass"));
    Screen* screen = shell.catalogue().loadedScreen(QStringLiteral("MolarMass"));
    control<QLineEdit>(screen, QStringLiteral("txtSymbol"))->setText(QStringLiteral("Fe"));
    control<QLineEdit>(screen, QStringLiteral("txtMultiplyer"))->setText(QStringLiteral("2"));
    for (int calculation = 1; calculation <= 2; ++calculation) {
        QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("cmdCalculate")),
                          Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(screen, QStringLiteral("TextResult"))->text(), result);
        const auto& boxes = shell.services().messageBoxes();
        QCOMPARE(boxes.size(), std::size_t(failure.isEmpty() ? 0 : calculation));
        if (!failure.isEmpty()) {
            QCOMPARE(boxes.back().title,
                     QStringLiteral("Error - Called from MolarMass Function - Extract_Mass"));
            QCOMPARE(boxes.back().text, failure);
        }
    }
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), before);
    QVERIFY(screen->isVisible());
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
    QCOMPARE(shell.programEndings(), 0);
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
