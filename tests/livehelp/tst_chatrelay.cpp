// The relay's bounds, over real sockets on 127.0.0.1: what a peer can make it keep, send
// or print, and which connections it lets stay.

#include "livehelp/chatrelay.h"
#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

using namespace std::chrono_literals;
namespace wire = norq::wire;

namespace {

// A peer of the relay. It reads what it is sent as our chat session does (line-framed
// once the first list has come, piece by piece), and sends what the test says, framed or
// not, as it is.
class Peer {
public:
    explicit Peer(quint16 port) {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { take(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    bool waitForConnected() { return m_socket.waitForConnected(); }
    bool signIn(const QByteArray& message) {
        return waitForConnected() && send(message) &&
               QTest::qWaitFor([this] { return m_lists > 0; });
    }
    bool send(const QByteArray& data) {
        return m_socket.write(data) == data.size() && m_socket.flush();
    }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void close() { m_socket.disconnectFromHost(); }

    QStringList people() const { return m_people; }
    QStringList said() const { return m_said; }

private:
    void take() {
        const QByteArray data = m_socket.readAll();
        for (const wire::Piece& piece :
             m_framer.takeArrival(std::string_view(data.constData(), std::size_t(data.size()))))
            show(m_decoder.take(piece));
    }
    void show(const wire::Received& received) {
        if (const auto* cons = std::get_if<wire::Cons>(&received)) {
            ++m_lists;
            m_people.clear();
            for (const std::string& name : cons->names)
                m_people << QString::fromStdString(name);
        } else if (const auto* text = std::get_if<wire::Text>(&received)) {
            m_said << QString::fromStdString(text->sender + ": " + text->message);
        }
    }

    QTcpSocket m_socket;
    wire::MessageFramer m_framer;
    wire::ServerDecoder m_decoder;
    int m_lists = 0;
    QStringList m_people;
    QStringList m_said;
};

std::unique_ptr<norq::ChatRelay> listening(norq::RelayLimits limits = {}) {
    auto relay = std::make_unique<norq::ChatRelay>(limits);
    if (!relay->listen(QHostAddress::LocalHost, 0))
        return nullptr;
    return relay;
}

QStringList lines(const QSignalSpy& activity) {
    QStringList all;
    for (const QList<QVariant>& emitted : activity)
        all << emitted.at(0).toString();
    return all;
}

} // namespace

class ChatRelayTest : public QObject {
    Q_OBJECT
private slots:
    void aNameIsCutToItsFirst64Characters();
    void theListSentToAClientStopsAtItsBound();
    void connectionsPastTheCapAreRefused();
    void onlyConnectionsThatStallAreClosedWhenIdle();
    void acceptingPausesWhenTheSystemRefusesAConnection_data();
    void acceptingPausesWhenTheSystemRefusesAConnection();
    void theConsoleShowsControlCharactersEscaped();
};

void ChatRelayTest::aNameIsCutToItsFirst64Characters() {
    const auto relay = listening();
    QVERIFY(relay);
    Peer ann(relay->serverPort());
    QVERIFY(ann.signIn("name|Ann"));
    // Half a megabyte of two-byte characters, framed: the framer hands it on in pieces,
    // and the first of them is a name far longer than anyone's.
    const QString name = QString(QChar(u'é')).repeated(256 * 1024);
    Peer eve(relay->serverPort());
    QVERIFY(eve.signIn("name|" + name.toUtf8() + "\n"));
    QTRY_COMPARE(ann.people(), QStringList({"Ann", name.left(64)}));
    QVERIFY(eve.send("text|hi\n"));
    QTRY_COMPARE(ann.said(), QStringList({name.left(64) + QStringLiteral(": hi")}));
}

void ChatRelayTest::theListSentToAClientStopsAtItsBound() {
    // "cons|Ann|Bob|" is 13 bytes; Carmen would make it 20.
    const auto relay = listening({.listBytes = 19});
    QVERIFY(relay);
    Peer ann(relay->serverPort());
    QVERIFY(ann.signIn("name|Ann"));
    Peer bob(relay->serverPort());
    QVERIFY(bob.signIn("name|Bob"));
    Peer carmen(relay->serverPort());
    QVERIFY(carmen.signIn("name|Carmen"));
    QCOMPARE(carmen.people(), QStringList({"Ann", "Bob"}));
    // A name that leaves makes room for the next.
    ann.close();
    QTRY_COMPARE(carmen.people(), QStringList({"Bob", "Carmen"}));
}

void ChatRelayTest::connectionsPastTheCapAreRefused() {
    const auto relay = listening({.connections = 2});
    QVERIFY(relay);
    QSignalSpy activity(relay.get(), &norq::ChatRelay::activity);
    Peer ann(relay->serverPort());
    QVERIFY(ann.signIn("name|Ann"));
    Peer bob(relay->serverPort());
    QVERIFY(bob.signIn("name|Bob"));
    Peer eve(relay->serverPort());
    QVERIFY(eve.waitForConnected());
    QTRY_VERIFY(!eve.isOpen());
    QVERIFY(lines(activity).filter(QStringLiteral("refused: 2 connections already")).size() == 1);
    QCOMPARE(ann.people(), QStringList({"Ann", "Bob"}));

    ann.close();
    QTRY_COMPARE(bob.people(), QStringList({"Bob"}));
    Peer carmen(relay->serverPort());
    QVERIFY(carmen.signIn("name|Carmen"));
    QTRY_COMPARE(bob.people(), QStringList({"Bob", "Carmen"}));
}

void ChatRelayTest::onlyConnectionsThatStallAreClosedWhenIdle() {
    const auto relay = listening({.idleTimeout = 200ms});
    QVERIFY(relay);
    // Signed in and silent, as a classic client is between lines: it never ends one.
    Peer classic(relay->serverPort());
    QVERIFY(classic.signIn("name|Classic"));
    Peer framed(relay->serverPort());
    QVERIFY(framed.signIn("name|Framed\n"));
    // These came later, so when they are closed the two above have waited longer.
    Peer silent(relay->serverPort());
    QVERIFY(silent.waitForConnected());
    Peer unfinished(relay->serverPort());
    QVERIFY(unfinished.signIn("name|Unfinished\n"));
    QVERIFY(unfinished.send("text|and then noth"));
    QTRY_VERIFY(!silent.isOpen());
    QTRY_VERIFY(!unfinished.isOpen());

    QVERIFY(classic.isOpen());
    QVERIFY(framed.isOpen());
    QTRY_COMPARE(classic.people(), QStringList({"Classic", "Framed"}));
    QVERIFY(framed.send("text|still here\n"));
    QTRY_COMPARE(classic.said(), QStringList({"Framed: still here"}));
    // What the closed one left unfinished is dropped, not passed on.
    QVERIFY(framed.said().isEmpty());
}

void ChatRelayTest::acceptingPausesWhenTheSystemRefusesAConnection_data() {
    QTest::addColumn<int>("pauseMilliseconds");
    QTest::addColumn<bool>("bobTakenIn");
    // It does not try again before its pause is over, even with a descriptor free by then.
    QTest::newRow("waits out its pause") << 3'600'000 << false;
    QTest::newRow("then tries again") << 100 << true;
}

void ChatRelayTest::acceptingPausesWhenTheSystemRefusesAConnection() {
#ifdef Q_OS_LINUX
    QFETCH(int, pauseMilliseconds);
    QFETCH(bool, bobTakenIn);
    const auto relay = listening({.acceptPause = std::chrono::milliseconds(pauseMilliseconds)});
    QVERIFY(relay);
    QSignalSpy activity(relay.get(), &norq::ChatRelay::activity);
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_NOFILE, &before) == 0);
    rlimit tight = before;
    tight.rlim_cur = std::min<rlim_t>(before.rlim_cur, 256);
    QVERIFY(setrlimit(RLIMIT_NOFILE, &tight) == 0);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &before); });
    // Every descriptor taken but three: room for Ann on both ends and for Bob's end only,
    // so the relay cannot take Bob in.
    std::vector<std::unique_ptr<QFile>> taken;
    for (;;) {
        auto file = std::make_unique<QFile>(QStringLiteral("/dev/null"));
        if (!file->open(QIODevice::ReadOnly))
            break;
        taken.push_back(std::move(file));
    }
    QVERIFY(taken.size() >= 3);
    taken.resize(taken.size() - 3);

    auto ann = std::make_unique<Peer>(relay->serverPort());
    QVERIFY(ann->signIn("name|Ann"));
    Peer bob(relay->serverPort());
    QVERIFY(bob.waitForConnected());
    QVERIFY(bob.send("name|Bob"));
    QTRY_COMPARE(lines(activity).filter(QStringLiteral("cannot accept")).size(), 1);
    // Ann leaves and frees a descriptor.
    ann.reset();
    QTRY_VERIFY(lines(activity).contains(QStringLiteral("Ann left")));
    if (bobTakenIn) {
        QTRY_COMPARE(bob.people(), QStringList({"Bob"}));
        QVERIFY(lines(activity).contains(QStringLiteral("accepting connections again")));
    } else {
        QTest::qWait(300);
        QVERIFY(bob.people().isEmpty());
    }
    QCOMPARE(lines(activity).filter(QStringLiteral("cannot accept")).size(), 1);
#else
    QSKIP("needs a per-process limit on open files");
#endif
}

void ChatRelayTest::theConsoleShowsControlCharactersEscaped() {
    const auto relay = listening();
    QVERIFY(relay);
    QSignalSpy activity(relay.get(), &norq::ChatRelay::activity);
    Peer eve(relay->serverPort());
    QVERIFY(eve.signIn("name|\x1b[2J\x1b[1;1HEve\\\x07\r\n12:00 Admin signed in\xe2\x80\xae"));
    Peer bob(relay->serverPort());
    QVERIFY(bob.signIn("name|Bob"));
    QCOMPARE(lines(activity).filter(QStringLiteral("signed in")),
             QStringList({"\\u001b[2J\\u001b[1;1HEve\\\\\\u0007  12:00 Admin signed in\\u202e "
                          "signed in",
                          "Bob signed in"}));
    // The others see the name as it was sent, but on one line.
    QCOMPARE(bob.people().first(),
             QString::fromUtf8("\x1b[2J\x1b[1;1HEve\\\x07  12:00 Admin signed in\xe2\x80\xae"));
}

QTEST_GUILESS_MAIN(ChatRelayTest)
#include "tst_chatrelay.moc"
