// The chat's protocol side alone: a ChatSession with no window, talking to a real server on
// 127.0.0.1. What reaches the window is what the session's signals say, so these tests read
// the signals in words, in order.

#include "livehelp/chatsession.h"
#include "scriptedserver.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

using norq::ChatSession;
using norq::testing::ScriptedServer;

namespace {

// One session and everything it reports, a line of words for each signal. A long message's
// continuations are joined to it, and a long list's further names to it: where the pieces
// end depends on how the stream was cut, what the window shows does not. The yield to
// pending events is recorded in its place among the signals.
class Client {
public:
    explicit Client(quint16 port)
        : session(port, [this] { yieldToPendingEvents(); }) {
        session.setUserName(QStringLiteral("Guest"));
        QObject::connect(
            &session, &ChatSession::stateChanged, &m_context, [this](ChatSession::State state) {
                events << QStringLiteral("state ") +
                              QString::fromLatin1(
                                  QMetaEnum::fromType<ChatSession::State>().valueToKey(int(state)));
            });
        QObject::connect(&session, &ChatSession::failed, &m_context,
                         [this](const QString& reason) { events << "failed: " + reason; });
        QObject::connect(&session, &ChatSession::signedIn, &m_context,
                         [this] { events << QStringLiteral("signed in"); });
        QObject::connect(&session, &ChatSession::peopleListed, &m_context,
                         [this](const QStringList& names) {
                             events << "people " + names.join(QStringLiteral(", "));
                         });
        QObject::connect(&session, &ChatSession::morePeopleListed, &m_context,
                         [this](const QStringList& names) {
                             joinToLast(QStringLiteral("people "), ", " + names.join(", "));
                         });
        QObject::connect(&session, &ChatSession::messageReceived, &m_context,
                         [this](const QString& sender, const QString& message) {
                             events << "message " + sender + ": " + message;
                         });
        QObject::connect(
            &session, &ChatSession::messageContinued, &m_context,
            [this](const QString& more) { joinToLast(QStringLiteral("message "), more); });
    }

    // Connects and waits for the sign-in on the server's connection `index`.
    bool signIn(ScriptedServer& server, int index) {
        session.connectTo(QStringLiteral("127.0.0.1"));
        return server.waitForConnections(index + 1) && server.waitToReceive(index, "name|Guest") &&
               QTest::qWaitFor([this] { return events.endsWith(QStringLiteral("signed in")); });
    }

    QStringList events;
    int yields = 0;
    // What else happens while the session yields, besides handling pending events.
    std::function<void()> duringYield;
    ChatSession session;

private:
    void yieldToPendingEvents() {
        ++yields;
        events << QStringLiteral("yield");
        QCoreApplication::processEvents();
        if (duringYield)
            duringYield();
    }
    // A continuation that follows nothing it could continue stands out as a line of its own.
    void joinToLast(const QString& kind, const QString& more) {
        if (!events.isEmpty() && events.last().startsWith(kind))
            events.last() += more;
        else
            events << "continued " + kind + more;
    }

    QObject m_context;
};

// Signs in on connection 0 of a server that frames its lines: from its first line on, every
// LF ends a message, however the stream is cut. Leaves no events recorded.
bool signInToAFramingServer(Client& client, ScriptedServer& server) {
    if (!client.signIn(server, 0))
        return false;
    server.send(0, "cons|A|B|\n");
    const bool listed = QTest::qWaitFor(
        [&client] { return client.events.last() == QStringLiteral("people A, B"); });
    client.events.clear();
    return listed;
}

QByteArray studentList(int count, QStringList& names) {
    QByteArray list = "cons|";
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Student%1").arg(i);
        list += names.back().toUtf8() + '|';
    }
    return list + '\n';
}

// Lines "text|A|1|" to "text|A|<count>|", framed, in one send; and what a Client records for
// them.
QByteArray floodOfLines(int count, QStringList& reported) {
    QByteArray flood;
    for (int n = 1; n <= count; ++n) {
        flood += "text|A|" + QByteArray::number(n) + "|\n";
        reported << QStringLiteral("message A: %1").arg(n);
    }
    return flood;
}

} // namespace

class ChatSessionTest : public QObject {
    Q_OBJECT
private slots:
    void signsInOnceAfterTheYieldWithTheNameAsItIsThen();
    void aConnectionReplacedDuringTheSignInYieldIsNotSignedInTwice();
    void whatArrivesBecomesSignals_data();
    void whatArrivesBecomesSignals();
    void theServerClosingHandsOnTheUnendedRestAndTheNextConnectionStartsAfresh();
    void closeHandsOnWhatIsQueuedAndAbandonReportsNothing();
    void aRefusedConnectionIsReportedAsAFailure();
    void aFloodIsReportedInOrderWithPendingEventsHandledBetween();
    void closingDuringAFloodReportsNothingMoreOfIt();
};

void ChatSessionTest::signsInOnceAfterTheYieldWithTheNameAsItIsThen() {
    ScriptedServer server;
    Client client(server.port());
    client.duringYield = [&client] { client.session.setUserName(QStringLiteral("Zoë")); };
    client.session.connectTo(QStringLiteral("127.0.0.1"));
    QCOMPARE(client.events, QStringList({"state Connecting"}));

    QVERIFY(server.waitToReceive(0, QStringLiteral("name|Zoë").toUtf8()));
    QCOMPARE(client.events,
             QStringList({"state Connecting", "state Connected", "yield", "signed in"}));
    // A bar goes out as it is; the name is not sent again.
    client.session.say(QStringLiteral("hi | there ✓"));
    QVERIFY(server.waitToReceive(0, QStringLiteral("name|Zoëtext|hi | there ✓").toUtf8()));
    QCOMPARE(client.yields, 1);
}

void ChatSessionTest::aConnectionReplacedDuringTheSignInYieldIsNotSignedInTwice() {
    ScriptedServer server;
    Client client(server.port());
    // The first connection's sign-in waits in its yield while a second connection replaces
    // it and signs in; when the first handler resumes it must send nothing.
    client.duringYield = [&] {
        if (client.yields > 1)
            return;
        client.session.connectTo(QStringLiteral("127.0.0.1"));
        QVERIFY(server.waitToReceive(1, "name|Guest"));
    };
    client.session.connectTo(QStringLiteral("127.0.0.1"));
    QVERIFY(server.waitForConnections(2));
    QTRY_COMPARE(client.events.count(QStringLiteral("signed in")), 1);

    client.session.say(QStringLiteral("after"));
    QVERIFY(server.waitToReceive(1, "name|Guesttext|after"));
    QCOMPARE(server.received(0), QByteArray());
    QCOMPARE(client.events,
             QStringList({"state Connecting", "state Connected", "yield", "state Disconnected",
                          "state Connecting", "state Connected", "yield", "signed in"}));
}

void ChatSessionTest::whatArrivesBecomesSignals_data() {
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two messages in one arrival") << QByteArrayList{"text|A|one|\ntext|B|two|\n"}
                                                 << QStringList{"message A: one", "message B: two"};
    QTest::newRow("a message cut in three")
        << QByteArrayList{"te", "xt|A|hel", "lo|\n"} << QStringList{"message A: hello"};
    QTest::newRow("a character cut in two") << QByteArrayList{"text|A|Gr\xC3", "\xBC\xC3\x9F"
                                                                               "e|\n"}
                                            << QStringList{QStringLiteral("message A: Grüße")};
    QTest::newRow("a new list replaces the old, CR LF and blank lines aside")
        << QByteArrayList{"cons|C|\r\n\r\n", "cons|D|E|\n"}
        << QStringList{"people C", "people D, E"};
    QTest::newRow("what is dropped makes no signal")
        << QByteArrayList{"CONS|X|\ntext|A\nping\n", "text|A|ok|\n"}
        << QStringList{"message A: ok"};

    QStringList names;
    const QByteArray list = studentList(10000, names);
    QTest::newRow("a list longer than the framer holds")
        << QByteArrayList{list} << QStringList{"people " + names.join(QStringLiteral(", "))};
    const QByteArray message = QByteArray("The answer is on page eleven. ").repeated(4000);
    QTest::newRow("a message longer than the framer holds, with commands after it")
        << QByteArrayList{"text|Tutor|" + message + "|cons|Mallory|text|M|hi|\n", "text|A|next|\n"}
        << QStringList{"message Tutor: " + QString::fromLatin1(message), "message A: next"};
}

void ChatSessionTest::whatArrivesBecomesSignals() {
    QFETCH(QByteArrayList, pieces);
    QFETCH(QStringList, expected);
    ScriptedServer server;
    Client client(server.port());
    QVERIFY(signInToAFramingServer(client, server));
    for (const QByteArray& piece : pieces)
        server.send(0, piece);
    QTRY_COMPARE(client.events, expected);
}

void ChatSessionTest::theServerClosingHandsOnTheUnendedRestAndTheNextConnectionStartsAfresh() {
    ScriptedServer server;
    Client client(server.port());
    QVERIFY(signInToAFramingServer(client, server));
    server.send(0, "text|Half|cut off");
    server.close(0);
    QTRY_COMPARE(client.events, QStringList({"message Half: cut off", "state Disconnected"}));

    // A new connection is taken for a classic server until it frames a line: this arrival
    // is one message, line feed and all.
    QVERIFY(client.signIn(server, 1));
    client.events.clear();
    server.send(1, "text|A|one arrival\nwhole");
    QTRY_COMPARE(client.events, QStringList({"message A: one arrival\nwhole"}));
}

void ChatSessionTest::closeHandsOnWhatIsQueuedAndAbandonReportsNothing() {
    ScriptedServer server;
    Client client(server.port());
    QVERIFY(client.signIn(server, 0));
    client.session.say(QStringLiteral("bye"));
    client.session.close();
    QCOMPARE(client.events.last(), QStringLiteral("state Disconnected"));
    QVERIFY(server.waitToReceive(0, "name|Guesttext|bye"));
    QVERIFY(server.waitUntilClosedByClient(0));

    QVERIFY(client.signIn(server, 1));
    const QStringList before = client.events;
    client.session.abandon();
    QVERIFY(server.waitUntilClosedByClient(1));
    QCOMPARE(client.events, before);
}

void ChatSessionTest::aRefusedConnectionIsReportedAsAFailure() {
    ScriptedServer server;
    const quint16 port = server.port();
    server.stopListening();
    Client client(port);
    client.session.connectTo(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(client.events.size(), 2);
    QCOMPARE(client.events.first(), QStringLiteral("state Connecting"));
    QVERIFY2(client.events.last().startsWith(QStringLiteral("failed: ")) &&
                 client.events.last().contains(QStringLiteral("refused"), Qt::CaseInsensitive),
             qPrintable(client.events.last()));
    QCOMPARE(client.yields, 0);
}

void ChatSessionTest::aFloodIsReportedInOrderWithPendingEventsHandledBetween() {
    ScriptedServer server;
    Client client(server.port());
    QVERIFY(signInToAFramingServer(client, server));
    // A slow receiver: each message costs it a millisecond until the event loop has had a
    // turn, which the first message asks for.
    bool loopHadATurn = false;
    QObject context;
    QObject::connect(&client.session, &ChatSession::messageReceived, &context, [&] {
        if (client.events.size() == 1)
            QTimer::singleShot(0, &context, [&] {
                loopHadATurn = true;
                client.events << QStringLiteral("event loop");
            });
        if (!loopHadATurn)
            QThread::msleep(1);
    });
    QStringList expected;
    server.send(0, floodOfLines(20000, expected));
    server.close(0);
    QTRY_VERIFY_WITH_TIMEOUT(client.events.endsWith(QStringLiteral("state Disconnected")), 60000);

    // The loop had its turn after a few messages, not after all that had arrived at once.
    const qsizetype turn = client.events.indexOf(QStringLiteral("event loop"));
    QVERIFY2(turn > 0 && turn < 1000, qPrintable(QString::number(turn)));
    client.events.removeAt(turn);
    QCOMPARE(client.events, expected << QStringLiteral("state Disconnected"));
}

void ChatSessionTest::closingDuringAFloodReportsNothingMoreOfIt() {
    ScriptedServer server;
    Client client(server.port());
    QVERIFY(signInToAFramingServer(client, server));
    QObject context;
    QObject::connect(&client.session, &ChatSession::messageReceived, &context,
                     [&client] { client.session.close(); });
    QStringList flood;
    server.send(0, floodOfLines(20000, flood));
    QVERIFY(server.waitUntilClosedByClient(0));
    QTest::qWait(100);
    QCOMPARE(client.events.first(), QStringLiteral("message A: 1"));
    QVERIFY(client.events.endsWith(QStringLiteral("state Disconnected")));
    QCOMPARE(client.events.filter(QStringLiteral("message")).size(), 1);
}

QTEST_GUILESS_MAIN(ChatSessionTest)
#include "tst_chatsession.moc"
