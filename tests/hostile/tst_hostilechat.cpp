// Hostile chat servers against the Live Help window, at real sizes: a server flooding it with
// messages, listing a million people, sending messages of megabytes or line breaks by the
// ten thousand, or a message that never ends. The window stays usable and keeps what it
// holds bounded, and what it shows is the newest of what was sent, in order.

#include "../livehelp/scriptedserver.h"
#include "livehelp/chatscreen.h"
#include "livehelp/registration.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

using norq::ChatScreen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ScriptedServer;
using norq::testing::ShellFixture;

namespace {

// The Chat window of a student's program, signed in to the test's server, which has framed
// a first line (so every later line feed ends a message) unless told not to.
class SignedInChat {
public:
    enum class Server { Framing, Classic };

    explicit SignedInChat(Server kind = Server::Framing) {
        norq::registerLiveHelpScreens(shell.catalogue(), server.port());
        shell.catalogue().show(QStringLiteral("Chat"));
        chat = shell.catalogue().loadedScreen(QStringLiteral("Chat"));
        log = control<QPlainTextEdit>(chat, QStringLiteral("txtChat"));
        people = control<QListWidget>(chat, QStringLiteral("List"));
        typed = control<QLineEdit>(chat, QStringLiteral("txtOut"));
        shell.services().answerNextPrompt(QStringLiteral("127.0.0.1"));
        chooseMenu(chat, QStringLiteral("con"));
        signedIn = server.waitForConnections(1) && server.waitToReceive(0, "name|Guest");
        if (signedIn && kind == Server::Framing) {
            server.send(0, "cons|Tutor|\n");
            signedIn = QTest::qWaitFor([this] { return people->count() == 1; });
        }
    }

    QStringList peopleShown() const { return norq::testing::listTexts(people); }
    // The last line of the log, before the empty one its line break leaves; cheap to read
    // however long the log is.
    QString lastLine() const { return log->document()->lastBlock().previous().text(); }
    // The entries of the log, each as its two lines joined by a line feed.
    QStringList entries() const {
        QStringList all;
        for (QTextBlock line = log->document()->firstBlock(); line.next().isValid();
             line = line.next()) {
            if (line.text().startsWith(QStringLiteral("-=")))
                all << line.text();
            else if (!all.isEmpty())
                all.last() += u'\n' + line.text();
        }
        return all;
    }
    // Presses a key as the desktop does: the key waits its turn among pending events.
    void pressKeyLater(Qt::Key key, const QString& text) {
        QCoreApplication::postEvent(typed,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    }
    // The window still works: a typed line is logged and goes out.
    bool saysHello() {
        const QByteArray before = server.received(0);
        QTest::keyClicks(typed, QStringLiteral("hello"));
        QTest::keyClick(typed, Qt::Key_Return);
        return log->toPlainText().endsWith(QStringLiteral("-=Guest=-\nhello\n")) &&
               server.waitToReceive(0, before + "text|hello");
    }

    ScriptedServer server;
    ShellFixture shell;
    QWidget* chat = nullptr;
    QPlainTextEdit* log = nullptr;
    QListWidget* people = nullptr;
    QLineEdit* typed = nullptr;
    bool signedIn = false;
};

// Ordinary words, `length` characters of them: text a box lays out as quickly as any.
QString words(qsizetype length) {
    return QStringLiteral("the answer is on page eleven ").repeated(length / 29 + 1).left(length);
}

QString floodMessage(int n) {
    return QStringLiteral("line %1 of the flood").arg(n);
}

} // namespace

class HostileChatTest : public QObject {
    Q_OBJECT
private slots:
    void aFloodOfMessagesLeavesTheWindowUsableAndTheLogBounded();
    void aMillionNamesShowAsTheFirstThousandAndACount();
    void namesOfKilobytesShowTheirFirstCharacters();
    void theLogKeepsToItsBudgetOldestEntriesFirst_data();
    void theLogKeepsToItsBudgetOldestEntriesFirst();
    void aMessageThatNeverEndsIsCut();
};

void HostileChatTest::aFloodOfMessagesLeavesTheWindowUsableAndTheLogBounded() {
    SignedInChat window;
    QVERIFY(window.signedIn);
    constexpr int flood = 100000;
    QByteArray lines;
    for (int n = 1; n <= flood; ++n)
        lines += "text|Flood|" + floodMessage(n).toUtf8() + "|\n";
    window.server.send(0, lines);

    // A key pressed once the flood shows reaches the box while the flood still comes in.
    QVERIFY(QTest::qWaitFor([&] { return !window.log->document()->isEmpty(); }));
    window.pressKeyLater(Qt::Key_X, QStringLiteral("x"));
    QTRY_COMPARE(window.typed->text(), QStringLiteral("x"));
    QVERIFY(window.lastLine() != floodMessage(flood));

    QTRY_VERIFY_WITH_TIMEOUT(window.lastLine() == floodMessage(flood), 120000);
    // The newest entries, in the order they were sent.
    const QStringList entries = window.entries();
    QCOMPARE(entries.size(), ChatScreen::maximumLogEntries);
    for (int i : {0, ChatScreen::maximumLogEntries / 2, ChatScreen::maximumLogEntries - 1}) {
        const int n = flood - ChatScreen::maximumLogEntries + 1 + i;
        QCOMPARE(entries.at(i), QStringLiteral("-=Flood=-\n") + floodMessage(n));
    }
    window.typed->clear();
    QVERIFY(window.saysHello());
    QCOMPARE(window.entries().size(), ChatScreen::maximumLogEntries);
    QVERIFY2(window.shell.surprises().isEmpty(), qPrintable(window.shell.surprises().join('\n')));
}

void HostileChatTest::aMillionNamesShowAsTheFirstThousandAndACount() {
    SignedInChat window;
    QVERIFY(window.signedIn);
    QByteArray list = "cons|";
    QStringList firstNames;
    for (int n = 0; n < 1000000; ++n) {
        const QByteArray name = "Student" + QByteArray::number(n);
        list += name + '|';
        if (n < ChatScreen::maximumPeopleShown)
            firstNames << QString::fromLatin1(name);
    }
    window.server.send(0, list + '\n');
    QTRY_VERIFY_WITH_TIMEOUT(window.peopleShown().endsWith(QStringLiteral("… and 999,000 more")),
                             60000);
    QCOMPARE(window.peopleShown(), firstNames << QStringLiteral("… and 999,000 more"));
    // The count is a line about the list, not a name anyone can choose.
    QCOMPARE(window.people->item(ChatScreen::maximumPeopleShown)->flags(), Qt::NoItemFlags);

    // A shorter list replaces it whole.
    window.server.send(0, "cons|A|B|\n");
    QTRY_COMPARE(window.peopleShown(), QStringList({"A", "B"}));
    QVERIFY(window.saysHello());
}

void HostileChatTest::namesOfKilobytesShowTheirFirstCharacters() {
    SignedInChat window;
    QVERIFY(window.signedIn);
    QByteArray list = "cons|";
    QStringList shown;
    for (int n = 0; n <= ChatScreen::maximumPeopleShown; ++n) {
        // A character of two UTF-16 units where the name is cut: it is never split.
        const QString name = QString(ChatScreen::longestNameShown - 1, QChar(u'a' + n % 26)) +
                             QStringLiteral("😀") + words(16 * 1024);
        list += name.toUtf8() + '|';
        shown << name.left(ChatScreen::longestNameShown - 1) + u'…';
    }
    shown.last() = QStringLiteral("… and 1 more");
    window.server.send(0, list + '\n');
    QTRY_VERIFY_WITH_TIMEOUT(window.peopleShown().endsWith(shown.last()), 60000);
    QCOMPARE(window.peopleShown(), shown);
    QVERIFY(window.saysHello());
}

void HostileChatTest::theLogKeepsToItsBudgetOldestEntriesFirst_data() {
    QTest::addColumn<bool>("lineBreaks");
    QTest::newRow("messages of megabytes") << false;
    QTest::newRow("line breaks by the ten thousand") << true;
}

void HostileChatTest::theLogKeepsToItsBudgetOldestEntriesFirst() {
    QFETCH(bool, lineBreaks);
    // Line feeds reach the log only from a server that does not frame its lines, one
    // message an arrival.
    SignedInChat window(lineBreaks ? SignedInChat::Server::Classic : SignedInChat::Server::Framing);
    QVERIFY(window.signedIn);
    // Each message fills a quarter of the log and a little more, counting a line as
    // lineWeight characters: the fourth pushes the first out, and the others stay whole.
    const qsizetype quarter = ChatScreen::logCharacterBudget / 4;
    const QString filler =
        lineBreaks ? QString(quarter / ChatScreen::lineWeight, u'\n') : words(quarter);
    QStringList sent;
    for (int n = 1; n <= 4; ++n) {
        sent << QStringLiteral("-=Big%1=-\n").arg(n) + filler + QStringLiteral("end %1").arg(n);
        window.server.send(0, "text|Big" + QByteArray::number(n) + '|' + filler.toLatin1() +
                                  "end " + QByteArray::number(n) + (lineBreaks ? "" : "|\n"));
        QTRY_VERIFY_WITH_TIMEOUT(window.lastLine().endsWith(QStringLiteral("end %1").arg(n)),
                                 60000);
    }
    const QString log = window.log->toPlainText();
    QVERIFY(log.startsWith(QStringLiteral("-=Big2=-\n")));
    // Nothing but line breaks added to what stayed.
    QVERIFY(QString(log).remove(u'\n') == sent.mid(1).join(QString()).remove(u'\n'));
    QVERIFY(window.saysHello());
}

void HostileChatTest::aMessageThatNeverEndsIsCut() {
    SignedInChat window;
    QVERIFY(window.signedIn);
    window.server.send(0, "text|Before|first line|\n");
    QTRY_COMPARE(window.entries(), QStringList({"-=Before=-\nfirst line"}));
    // Longer than the whole log may hold, in pieces; its line does not end.
    const QString endless = words(ChatScreen::logCharacterBudget + qsizetype{256} * 1024);
    window.server.send(0, "text|Endless|" + endless.toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(window.lastLine().endsWith(QStringLiteral("too long to show]")),
                             60000);
    // The line ends; once the list after it shows, all of the line has been handled.
    window.server.send(0, "and more|\ncons|Done|\n");
    QTRY_COMPARE(window.peopleShown(), QStringList({"Done"}));
    // The message that outgrew the log took the place of the entry before it, and what came
    // of it after the cut was dropped.
    const QString log = window.log->toPlainText();
    QVERIFY(log.startsWith(QStringLiteral("-=Endless=-\nthe answer")));
    QVERIFY(log.endsWith(QStringLiteral(" [… the rest of this message is too long to show]\n")));
    QVERIFY(log.size() <= ChatScreen::logCharacterBudget + qsizetype{128} * 1024);

    // The next message is shown as usual, and takes the place of the one too long.
    window.server.send(0, "text|After|still listening|\n");
    QTRY_COMPARE(window.lastLine(), QStringLiteral("still listening"));
    QCOMPARE(window.entries(), QStringList({"-=After=-\nstill listening"}));
    QVERIFY(window.saysHello());
}

QTEST_MAIN(HostileChatTest)
#include "tst_hostilechat.moc"
