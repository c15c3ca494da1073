// Hostile inputs: whatever a student types, whatever state the element database or a
// reading text is in, and whatever a chat server sends, the program keeps running, the
// screen stays usable, and nothing it already showed is lost.

#include "../elements/elementdatabase.h"
#include "../livehelp/scriptedserver.h"
#include "calculators/calculatordefinition.h"
#include "calculators/registration.h"
#include "chemistry/registration.h"
#include "documents/documentloader.h"
#include "documents/textdocument.h"
#include "elements/elementstore.h"
#include "livehelp/chatscreen.h"
#include "livehelp/registration.h"
#include "shell/boundedparagraphs.h"
#include "shell/readingpage.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using norq::ReadMode;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ScriptedServer;
using norq::testing::ShellFixture;

Q_DECLARE_METATYPE(norq::ReadMode)

namespace {

// Seeded, so a failing case comes back the same on the next run.
QRandomGenerator randomSource() {
    return QRandomGenerator{20261213};
}

QString randomPrintable(int length) {
    QRandomGenerator random = randomSource();
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(random.bounded(0x20, 0x7f)));
    return text;
}

QByteArray randomBytes(qsizetype length) {
    QRandomGenerator random = randomSource();
    QByteArray bytes(length, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QByteArray everyByte() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += char(value);
    return bytes;
}

QString controlCharacters() {
    QString text = QStringLiteral("1");
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    return text + QChar(0x7f) + QStringLiteral("2") + QChar(0);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Whether `document` holds exactly the characters of `text`, whatever its paragraphs:
// where the text breaks its lines and where the box adds breaks of its own.
bool holdsAllOf(const QTextDocument& document, QStringView text) {
    qsizetype at = 0;
    const auto skipBreaks = [&] {
        while (at < text.size() && (text[at] == u'\r' || text[at] == u'\n'))
            ++at;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString shown = block.text();
        for (const QChar c : shown) {
            skipBreaks();
            if (at == text.size() || text[at] != c)
                return false;
            ++at;
        }
    }
    skipBreaks();
    return at == text.size();
}

qsizetype longestBlock(const QTextDocument& document) {
    qsizetype longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        longest = std::max(longest, qsizetype(block.length() - 1));
    return longest;
}

QString failureText(const norq::MassLookup& lookup) {
    return lookup.failure ? lookup.failure->description : QStringLiteral("no failure");
}

} // namespace

class HostileInputsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCalculatorSurvivesHostileBoxes_data();
    void everyCalculatorSurvivesHostileBoxes();
    void aBrokenElementDatabaseFailsCleanly_data();
    void aBrokenElementDatabaseFailsCleanly();
    void aLockedElementDatabaseAnswersAndRecovers();
    void hostileDocumentsAreReadWhole_data();
    void hostileDocumentsAreReadWhole();
    void anUnreadableDocumentSaysSo();
    void hostileChatServersLeaveTheWindowUsable_data();
    void hostileChatServersLeaveTheWindowUsable();
};

// --- calculators -----------------------------------------------------------------------

void HostileInputsTest::everyCalculatorSurvivesHostileBoxes_data() {
    QTest::addColumn<QString>("form");
    for (const auto& definition : norq::calculatorDefinitions())
        QTest::newRow(qPrintable(definition.formName)) << definition.formName;
}

void HostileInputsTest::everyCalculatorSurvivesHostileBoxes() {
    QFETCH(QString, form);
    const std::pair<const char*, QString> hostile[] = {
        {"random text", randomPrintable(64)},
        {"1E308", QStringLiteral("1E308")},
        {"-1E308", QStringLiteral("-1E308")},
        {"100000 digits", QString(100000, u'9')},
        {"control characters and NUL", controlCharacters()},
        {"10000 minus signs", QString(10000, u'-')},
    };
    // What the result box may show afterwards: a number as the calculators write one, or
    // the text it had before.
    static const QRegularExpression numberText(
        QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)(E[+-]\\d+)?$"));
    const QString previous = QStringLiteral("previous result");

    ShellFixture shell;
    norq::registerCalculatorScreens(shell.catalogue());
    shell.catalogue().show(form);
    Screen* screen = shell.catalogue().loadedScreen(form);
    QVERIFY(screen);
    const auto definition = std::find_if(
        norq::calculatorDefinitions().cbegin(), norq::calculatorDefinitions().cend(),
        [&form](const norq::CalculatorDefinition& each) { return each.formName == form; });
    auto* result = control<QLineEdit>(screen, QStringLiteral("Text1"));
    auto* calculate = control<QPushButton>(screen, definition->calculateName);

    int tried = 0;
    for (const auto& [kind, text] : hostile) {
        // Every box hostile at once, then each hostile box among ordinary ones.
        for (int target = -1; target < int(definition->inputs.size()); ++target) {
            for (int i = 0; i < int(definition->inputs.size()); ++i)
                control<QLineEdit>(screen, definition->inputs[std::size_t(i)].box)
                    ->setText(target == -1 || target == i ? text : QStringLiteral("2"));
            result->setText(previous);
            QTest::mouseClick(calculate, Qt::LeftButton);
            ++tried;
            const QString shown = result->text();
            const QString where =
                QStringLiteral("%1, box %2: Text1 shows \"%3\"")
                    .arg(QLatin1String(kind))
                    .arg(target == -1 ? QStringLiteral("all")
                                      : definition->inputs[std::size_t(target)].box)
                    .arg(shown.left(80));
            QVERIFY2(shown == previous || numberText.match(shown).hasMatch(), qPrintable(where));
            // A calculation that gave no number says why in the status bar.
            if (shown == previous)
                QVERIFY2(!screen->statusBar()->currentMessage().isEmpty(), qPrintable(where));
            QVERIFY(screen->isVisible());
        }
    }
    // The screen still calculates after all that.
    for (const auto& input : definition->inputs)
        control<QLineEdit>(screen, input.box)->setText(QStringLiteral("2"));
    result->setText(previous);
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY2(numberText.match(result->text()).hasMatch(), qPrintable(result->text()));
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
    QCOMPARE(shell.programEndings(), 0);
    qInfo("%d hostile fillings tried", tried);
}

// --- the element database -----------------------------------------------------------

void HostileInputsTest::aBrokenElementDatabaseFailsCleanly_data() {
    QTest::addColumn<QString>("state");
    for (const char* state : {"missing", "empty", "random bytes", "header then garbage",
                              "damaged table page", "no mass column", "mass is text"})
        QTest::newRow(state) << QString::fromLatin1(state);
}

void HostileInputsTest::aBrokenElementDatabaseFailsCleanly() {
    QFETCH(QString, state);
    ShellFixture shell;
    const QString file = shell.programDirectory() + QStringLiteral("/Elements.mdb");
    if (state == u"empty") {
        writeFile(file, {});
    } else if (state == u"random bytes") {
        writeFile(file, randomBytes(8192));
    } else if (state == u"header then garbage") {
        writeFile(file, QByteArray("SQLite format 3", 16) + randomBytes(8192 - 16));
    } else if (state == u"damaged table page") {
        QVERIFY(norq::testing::writeElementDatabase(file, {{QStringLiteral("Fe"), 55.845}}));
        QFile database(file);
        QVERIFY(database.open(QIODevice::ReadWrite));
        QVERIFY(database.size() >= 8192);
        QVERIFY(database.seek(4096)); // page 2 holds tblPeriodic's rows
        QVERIFY(database.write(randomBytes(4096)) == 4096);
    } else if (state == u"no mass column") {
        QVERIFY(norq::testing::writeDatabase(
            file, {QStringLiteral("CREATE TABLE tblPeriodic (Atomic_Number, Symbol, Name)"),
                   QStringLiteral("INSERT INTO tblPeriodic VALUES (26, 'Fe', 'Iron')")}));
    } else if (state == u"mass is text") {
        QVERIFY(norq::testing::writeDatabase(
            file,
            {QStringLiteral("CREATE TABLE tblPeriodic (Atomic_Number, Symbol, Name, Atomic_Mass)"),
             QStringLiteral("INSERT INTO tblPeriodic VALUES (26, 'Fe', 'Iron', 'heavy')")}));
    }
    const QByteArray before = QFile::exists(file) ? [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }()
                                                  : QByteArray();

    const norq::MassLookup lookup = norq::lookUpAtomicMass(file, QStringLiteral("Fe"));
    QVERIFY2(lookup.failure, qPrintable(QStringLiteral("mass %1").arg(lookup.mass)));
    QCOMPARE(lookup.mass, 0.0);
    QVERIFY(!lookup.failure->description.isEmpty());

    // The Molar Mass screen says so in its box, shows 0 and goes on.
    norq::registerChemistryScreens(shell.catalogue());
    shell.catalogue().show(QStringLiteral("MolarMass"));
    Screen* screen = shell.catalogue().loadedScreen(QStringLiteral("MolarMass"));
    control<QLineEdit>(screen, QStringLiteral("txtSymbol"))->setText(QStringLiteral("Fe"));
    control<QLineEdit>(screen, QStringLiteral("txtMultiplyer"))->setText(QStringLiteral("2"));
    QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("cmdCalculate")), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(screen, QStringLiteral("TextResult"))->text(), QStringLiteral("0"));
    const auto& boxes = shell.services().messageBoxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title,
             QStringLiteral("Error - Called from MolarMass Function - Extract_Mass"));
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Description: ")), qPrintable(boxes[0].text));
    QVERIFY(screen->isVisible());
    QCOMPARE(shell.programEndings(), 0);

    // The lookup only reads: a missing file stays missing, a broken one stays as it was.
    if (state == u"missing") {
        QVERIFY(!QFile::exists(file));
    } else {
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == before);
    }

    // A good database put in its place is used by the very next calculation.
    QFile::remove(file);
    QVERIFY(norq::testing::writeElementDatabase(file, {{QStringLiteral("Fe"), 55.845}}));
    QTest::mouseClick(control<QPushButton>(screen, QStringLiteral("cmdCalculate")), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(screen, QStringLiteral("TextResult"))->text(),
             QStringLiteral("111.69"));
    QCOMPARE(boxes.size(), std::size_t(1));
}

void HostileInputsTest::aLockedElementDatabaseAnswersAndRecovers() {
    ShellFixture shell;
    const QString file = shell.programDirectory() + QStringLiteral("/Elements.mdb");
    QVERIFY(norq::testing::writeElementDatabase(file, {{QStringLiteral("Fe"), 55.845}}));
    const QString holder = QStringLiteral("hostile-lock-holder");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO tblPeriodic VALUES (6, 'C', 'x', 12.011)")));

        QElapsedTimer clock;
        clock.start();
        const norq::MassLookup locked = norq::lookUpAtomicMass(file, QStringLiteral("Fe"));
        // Not asserted: the lookup takes no lock, so it reads the file as it stands on disk.
        qInfo("locked lookup came back after %lld ms: %s", clock.elapsed(),
              qPrintable(failureText(locked)));
        QVERIFY(locked.failure || locked.mass == 55.845);
        QVERIFY(locked.mass == 0.0 || locked.mass == 55.845);

        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        database.close();
    }
    QSqlDatabase::removeDatabase(holder);

    // Once the lock is gone, both the old row and the one written under it are there.
    const norq::MassLookup iron = norq::lookUpAtomicMass(file, QStringLiteral("Fe"));
    QVERIFY2(!iron.failure, qPrintable(failureText(iron)));
    QCOMPARE(iron.mass, 55.845);
    QCOMPARE(norq::lookUpAtomicMass(file, QStringLiteral("C")).mass, 12.011);
}

// --- documents -------------------------------------------------------------------------

void HostileInputsTest::hostileDocumentsAreReadWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadMode>("mode");
    // How many characters the text must have: all but the line ends, or (by field, where
    // separators, blanks and quotes go too) -1 for at most as many as the bytes.
    QTest::addColumn<qsizetype>("expectedSize");
    // Into a page once is enough: a long line reads the same in both modes.
    QTest::addColumn<bool>("throughAPage");
    const QByteArray line = QByteArray("The quick brown fox jumps over the lazy dog. ")
                                .repeated(100 * 1024 * 1024 / 45 + 1);
    const QByteArray random = randomBytes(qsizetype{256} * 1024);
    const auto withoutLineEnds = [](const QByteArray& bytes) {
        return bytes.size() - bytes.count('\r') - bytes.count('\n');
    };
    QTest::newRow("every byte value, by line")
        << everyByte() << ReadMode::ByLine << qsizetype(254) << true;
    QTest::newRow("every byte value, by field")
        << everyByte() << ReadMode::ByField << qsizetype(-1) << true;
    QTest::newRow("random bytes, by line")
        << random << ReadMode::ByLine << withoutLineEnds(random) << true;
    QTest::newRow("random bytes, by field") << random << ReadMode::ByField << qsizetype(-1) << true;
    // Through a page, past the size limit: refused unread.
    QTest::newRow("100 MB on one line, by line") << line << ReadMode::ByLine << line.size() << true;
    QTest::newRow("100 MB on one line, by field")
        << line << ReadMode::ByField << line.size() << false;
    // A word too long for a line costs the box time that grows with its square.
    const QByteArray word(qsizetype{10} * 1024 * 1024, 'x');
    QTest::newRow("10 MB without a blank") << word << ReadMode::ByLine << word.size() << true;
}

void HostileInputsTest::hostileDocumentsAreReadWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadMode, mode);
    QFETCH(qsizetype, expectedSize);
    QFETCH(bool, throughAPage);
    // Each byte is one character (UTF-8 failing, Windows-1252 reads them one by one), so
    // nothing but what the mode drops may go.
    QElapsedTimer clock;
    clock.start();
    const QString read = norq::readTextDocument(bytes, mode);
    qInfo("read in %lld ms", clock.elapsed());
    if (expectedSize >= 0)
        QCOMPARE(read.size(), expectedSize);
    else
        QVERIFY(read.size() <= bytes.size());
    if (mode == ReadMode::ByLine)
        QVERIFY(!read.contains(u'\r') && !read.contains(u'\n'));
    if (!throughAPage)
        return;

    ShellFixture shell;
    writeFile(shell.programDirectory() + QStringLiteral("/Hostile.txt"), bytes);
    shell.registerPlainScreen(QStringLiteral("Page"));
    Screen* page = shell.catalogue().screen(QStringLiteral("Page"));
    auto* box = new QPlainTextEdit(page);
    box->setPlainText(QStringLiteral("left over"));
    page->show();
    clock.restart();
    norq::loadTextDocument(*page, box, QStringLiteral("Hostile.txt"), mode);
    const qint64 loading = clock.restart();
    QCoreApplication::processEvents(); // the box lays out what it shows
    qInfo("loaded into the box in %lld ms, laid out in %lld ms", loading, clock.elapsed());
    QVERIFY2(shell.surprises().isEmpty(), qPrintable(shell.surprises().join(u'\n')));
    const auto& boxes = shell.services().messageBoxes();
    if (bytes.size() > norq::largestDocument) {
        // Refused unread: the box stays empty, and one message names the file and its size.
        QVERIFY(box->toPlainText().isEmpty());
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, QStringLiteral("Document Too Large"));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("\"Hostile.txt\"")) &&
                     boxes[0].text.contains(QLocale(QLocale::English).toString(bytes.size())),
                 qPrintable(boxes[0].text));
    } else {
        QVERIFY(boxes.empty());
        // The box shows every character read, and no paragraph too long to lay out at once.
        QVERIFY(holdsAllOf(*box->document(), read));
        QVERIFY(longestBlock(*box->document()) <= norq::longestParagraph);
    }
    QVERIFY(page->isVisible());
    QCOMPARE(shell.programEndings(), 0);
}

void HostileInputsTest::anUnreadableDocumentSaysSo() {
    // A folder where the document should be: unreadable even to root, unlike file modes.
    ShellFixture shell;
    QVERIFY(QDir(shell.programDirectory()).mkdir(QStringLiteral("Hostile.txt")));
    shell.registerPlainScreen(QStringLiteral("Page"));
    Screen* page = shell.catalogue().screen(QStringLiteral("Page"));
    auto* box = new QPlainTextEdit(page);
    page->show();
    for (const ReadMode mode : {ReadMode::ByLine, ReadMode::ByField}) {
        box->setPlainText(QStringLiteral("left over"));
        norq::loadTextDocument(*page, box, QStringLiteral("Hostile.txt"), mode);
        QVERIFY(box->toPlainText().isEmpty());
    }
    QCOMPARE(shell.services().messageBoxes().size(), std::size_t(2));
    QCOMPARE(shell.services().messageBoxes().back().title, QStringLiteral("Document Not Found"));
    QVERIFY(page->isVisible());
}

// --- the chat ------------------------------------------------------------------------

void HostileInputsTest::hostileChatServersLeaveTheWindowUsable_data() {
    QTest::addColumn<QString>("server");
    for (const char* server :
         {"binary data", "10 MB in one message", "endless stream", "closes mid-message"})
        QTest::newRow(server) << QString::fromLatin1(server);
}

void HostileInputsTest::hostileChatServersLeaveTheWindowUsable() {
    QFETCH(QString, server);
    ScriptedServer peer;
    ShellFixture shell;
    norq::registerLiveHelpScreens(shell.catalogue(), peer.port());
    shell.catalogue().show(QStringLiteral("frmHomeworkMain"));
    chooseMenu(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain")),
               QStringLiteral("mnuHelp"));
    Screen* chat = shell.catalogue().loadedScreen(QStringLiteral("Chat"));
    QVERIFY(chat);
    auto* log = control<QPlainTextEdit>(chat, QStringLiteral("txtChat"));
    auto* typed = control<QLineEdit>(chat, QStringLiteral("txtOut"));
    auto signIn = [&](int index) {
        shell.services().answerNextPrompt(QStringLiteral("127.0.0.1"));
        chooseMenu(chat, QStringLiteral("con"));
        return peer.waitForConnections(index + 1) && peer.waitToReceive(index, "name|Guest");
    };
    QVERIFY(signIn(0));
    // A line framed the way our relay frames them, shown before the hostile part.
    peer.send(0, "text|Before|first line|\n");
    QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("first line")));

    QElapsedTimer clock;
    clock.start();
    // What the log must hold, line breaks aside, where the row knows all of it.
    QString wholeLog;
    if (server == u"binary data") {
        peer.send(0, everyByte() + '\n');
        peer.send(0, "text|Bin|" + randomBytes(qsizetype{64} * 1024).replace('\n', ' ') + "|\n");
        peer.send(0, "cons|" + everyByte().replace('\n', ' ') + "|\n");
    } else if (server == u"10 MB in one message") {
        const QByteArray big(qsizetype{10} * 1024 * 1024, 'x');
        peer.send(0, "text|Big|" + big + "|\n");
        wholeLog = QStringLiteral("-=Before=-first line-=Big=-") + QString::fromLatin1(big) +
                   QStringLiteral("-=After=-still listening");
    } else if (server == u"endless stream") {
        // Bounded: two seconds of a peer that never stops talking, then silence.
        int line = 0;
        while (clock.elapsed() < 2000) {
            QByteArray burst;
            for (int i = 0; i < 50; ++i)
                burst += "text|Flood|line " + QByteArray::number(++line) + "|\n";
            peer.send(0, burst + QByteArray(4096, 'z'));
            QTest::qWait(5);
        }
        peer.send(0, "\n");
        qInfo("the endless stream sent %d lines", line);
    } else {
        peer.send(0, "text|Half|cut off in the midd\xC3");
        QTest::qWait(50);
        peer.close(0);
        QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("cut off in the midd")));
        QTRY_COMPARE(chat->windowTitle(),
                     QStringLiteral("Norq Sentrik - Live Help [Disconnected]"));
        // The next connection starts afresh.
        QVERIFY(signIn(1));
    }
    const int index = peer.connectionCount() - 1;
    peer.send(index, "text|After|still listening|\n");
    QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().endsWith(QStringLiteral("still listening\n")),
                             30000);
    qInfo("the window caught up after %lld ms", clock.elapsed());

    // Nothing shown before was lost, and the log is text: no NUL. An endless stream says
    // more than the log keeps: there the oldest entries have left from the top, and the
    // log holds no more entries than its bound.
    const QString text = log->toPlainText();
    if (server == u"endless stream")
        QVERIFY(text.count(QStringLiteral("-=")) <= norq::ChatScreen::maximumLogEntries);
    else
        QVERIFY(text.startsWith(QStringLiteral("-=Before=-\nfirst line\n")));
    QVERIFY(!text.contains(QChar(0)));
    if (!wholeLog.isEmpty())
        QVERIFY(QString(text).remove(u'\n') == wholeLog);
    // However much a message holds, the log lays out no more than a bounded paragraph.
    QVERIFY(longestBlock(*log->document()) <= norq::longestParagraph);
    const auto controls = std::count_if(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\n';
    });
    qInfo("the log holds %lld characters, %lld of them control characters", qlonglong(text.size()),
          qlonglong(controls));
    QCOMPARE(chat->windowTitle(), QStringLiteral("Norq Sentrik - Live Help [Connected]"));

    // The window still works: a typed line is logged and reaches the server.
    QTest::keyClicks(typed, QStringLiteral("hello"));
    QTest::keyClick(typed, Qt::Key_Return);
    QVERIFY(log->toPlainText().endsWith(QStringLiteral("-=Guest=-\nhello\n")));
    QVERIFY(peer.waitToReceive(index, "name|Guesttext|hello"));
    QVERIFY(chat->isVisible());
    QCOMPARE(shell.programEndings(), 0);
}

QTEST_MAIN(HostileInputsTest)
#include "tst_hostileinputs.moc"
