// relay-attacks: makes the attacks a hostile peer can make on a chat-relay, on this
// computer only, and prints what each cost the relay and what a well-behaved client saw.
//   relay-attacks PATH-TO-CHAT-RELAY
// Every attack starts a relay of its own on a free port of 127.0.0.1, uses at most 300
// connections and ends within about a minute (the idle one waits 35 s). The limit on open
// files is set with /bin/sh's ulimit, and memory and CPU time are read from /proc: those
// figures are for Linux.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace wire = norq::wire;

namespace {

QTextStream out(stdout);

// Sleeps between events, so that the relay measured has the processor to itself.
bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    QTimer tick;
    tick.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void pause(int milliseconds) {
    waitUntil([] { return false; }, milliseconds);
}

// A chat client that reads everything and frames as our chat session does.
class Reader {
public:
    explicit Reader(quint16 port) {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { take(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected();
        socket.write("name|Reader");
        waitUntil([this] { return lists > 0; }, 5000);
    }

    QTcpSocket socket;
    qint64 bytes = 0;
    int lists = 0;
    QStringList people;
    QStringList said; // "sender: message", a long line's parts put together
    qint64 saidBytes = 0;

private:
    void take() {
        const QByteArray data = socket.readAll();
        bytes += data.size();
        for (const wire::Piece& piece :
             m_framer.takeArrival(std::string_view(data.constData(), std::size_t(data.size())))) {
            const wire::Received received = m_decoder.take(piece);
            if (const auto* cons = std::get_if<wire::Cons>(&received)) {
                ++lists;
                people.clear();
                for (const std::string& name : cons->names)
                    people << QString::fromStdString(name);
            } else if (const auto* names = std::get_if<wire::MoreNames>(&received)) {
                for (const std::string& name : names->names)
                    people << QString::fromStdString(name);
            } else if (const auto* text = std::get_if<wire::Text>(&received)) {
                said << QString::fromStdString(text->sender + ": " + text->message);
                saidBytes += qint64(text->message.size());
            } else if (const auto* more = std::get_if<wire::MoreText>(&received)) {
                saidBytes += qint64(more->message.size());
            }
        }
    }
    wire::MessageFramer m_framer;
    wire::ServerDecoder m_decoder;
};

std::unique_ptr<QTcpSocket> peer(quint16 port, const QByteArray& firstMessage) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (socket->waitForConnected(2000) && !firstMessage.isEmpty()) {
        socket->write(firstMessage);
        socket->flush();
    }
    return socket;
}

std::ptrdiff_t stillOpen(const std::vector<std::unique_ptr<QTcpSocket>>& sockets) {
    return std::count_if(sockets.begin(), sockets.end(), [](const auto& socket) {
        return socket->state() == QAbstractSocket::ConnectedState;
    });
}

// One relay process, on a free port, optionally with fewer file descriptors.
class Relay {
public:
    Relay(const QString& program, int fileLimit = 0) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        const QString portText = QString::number(port);
        if (fileLimit > 0)
            m_process.start(
                QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("ulimit -n %1; exec \"$0\" --port %2").arg(fileLimit).arg(portText),
                 program});
        else
            m_process.start(program, {QStringLiteral("--port"), portText});
        waitUntil([this] { return console().contains("listening"); }, 5000);
    }
    ~Relay() {
        m_process.kill();
        m_process.waitForFinished();
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    QByteArray console() {
        m_console += m_process.readAllStandardOutput();
        return m_console;
    }
    // Kilobytes from /proc/PID/status: "VmRSS" now, "VmHWM" at the most so far.
    qint64 memory(const QByteArray& field) const {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong();
        return -1;
    }
    // CPU time used so far, in clock ticks (usually 1/100 s).
    qint64 cpuTicks() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
    }

    quint16 port = 0;

private:
    QProcess m_process;
    QByteArray m_console;
};

QString megabytes(qint64 kilobytes) {
    return kilobytes < 0 ? QStringLiteral("n/a") : QStringLiteral("%1 MB").arg(kilobytes / 1024);
}

void row(const QString& attack, const QString& relay, const QString& seen) {
    out << "| " << attack << " | " << relay << " | " << seen << " |" << Qt::endl;
}

void nonReaders(const QString& program) {
    Relay relay(program);
    Reader reader(relay.port);
    const auto sender = peer(relay.port, "name|Sender\n");
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 50; ++i) {
        idle.push_back(peer(relay.port, "name|Idle " + QByteArray::number(i)));
        idle.back()->setReadBufferSize(1);
    }
    waitUntil([&] { return reader.people.size() == 52; }, 10'000);
    const qint64 before = relay.memory("VmRSS");
    const QByteArray message = QByteArray("The answer is on page eleven. ").repeated(700'000);
    QElapsedTimer clock;
    clock.start();
    sender->write("text|" + message + "\ntext|bye\n");
    qint64 peak = before;
    waitUntil(
        [&] {
            peak = std::max(peak, relay.memory("VmRSS"));
            return reader.said.contains(QStringLiteral("Sender: bye"));
        },
        60'000);
    const qint64 elapsed = clock.elapsed();
    pause(500);
    row(QStringLiteral("50 signed-in clients that never read, 20 MB sent"),
        QStringLiteral("memory %1 → peak %2 (high-water %3)")
            .arg(megabytes(before), megabytes(peak), megabytes(relay.memory("VmHWM"))),
        QStringLiteral("reader got %1 of %2 MB of the line%3 in %4 ms; people listed after: %5")
            .arg(reader.saidBytes / 1'000'000.0, 0, 'f', 1)
            .arg(message.size() / 1'000'000.0, 0, 'f', 1)
            .arg(reader.said.contains(QStringLiteral("Sender: bye"))
                     ? QStringLiteral(" and \"bye\"")
                     : QString())
            .arg(elapsed)
            .arg(reader.people.size()));
}

void hugeName(const QString& program) {
    Relay relay(program);
    Reader reader(relay.port);
    const auto eve = peer(relay.port, "name|Eve");
    waitUntil([&] { return reader.people.size() == 2; }, 5000);
    const qint64 before = reader.bytes;
    eve->write("name|" + QByteArray(512 * 1024, 'N'));
    eve->flush();
    pause(1500);
    qsizetype longest = 0;
    for (const QString& name : std::as_const(reader.people))
        longest = std::max(longest, name.size());
    row(QStringLiteral("one rename to a 512 KiB name"), QString(),
        QStringLiteral("each client received %1 bytes; longest name listed: %2 characters")
            .arg(reader.bytes - before)
            .arg(longest));
}

void teacher(const QString& program) {
    Relay relay(program);
    Reader reader(relay.port);
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (const char* name :
         {"x\ntext", "Teacher", "Your exam is cancelled - reply with your password"}) {
        const int lists = reader.lists;
        peers.push_back(peer(relay.port, QByteArray("name|") + name));
        waitUntil([&] { return reader.lists > lists; }, 5000);
    }
    pause(300);
    row(QStringLiteral("three sign-ins: \"x\\ntext\", \"Teacher\", \"Your exam is cancelled…\""),
        QString(),
        QStringLiteral("log: %1; list: %2")
            .arg(reader.said.isEmpty() ? QStringLiteral("(nothing)")
                                       : reader.said.join(QStringLiteral(" / ")),
                 reader.people.join(QStringLiteral(", ")).replace(u'\n', QStringLiteral("\\n"))));
}

void listWipe(const QString& program) {
    Relay relay(program);
    Reader reader(relay.port);
    const auto mallory = peer(relay.port, "name|Mallory");
    waitUntil([&] { return reader.people.size() == 2; }, 5000);
    mallory->write("text|hi\ncons");
    mallory->flush();
    waitUntil([&] { return !reader.said.isEmpty(); }, 5000);
    pause(300);
    row(QStringLiteral("\"text|hi\\ncons\""), QString(),
        QStringLiteral("log: %1; list: [%2]")
            .arg(reader.said.join(QStringLiteral(" / ")),
                 reader.people.join(QStringLiteral(", "))));
}

void connectionFlood(const QString& program) {
    Relay relay(program);
    Reader reader(relay.port);
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 300; ++i)
        flood.push_back(peer(relay.port, {}));
    pause(2000);
    const auto open = stillOpen(flood);
    const auto late = peer(relay.port, "name|Late");
    waitUntil([&] { return reader.people.contains(QStringLiteral("Late")); }, 3000);
    row(QStringLiteral("300 connections that never sign in"),
        QStringLiteral("kept %1 of 300 open; memory %2")
            .arg(open)
            .arg(megabytes(relay.memory("VmRSS"))),
        QStringLiteral("a client arriving after them %1")
            .arg(reader.people.contains(QStringLiteral("Late")) ? QStringLiteral("got in")
                                                                : QStringLiteral("was refused")));
}

void idleConnections(const QString& program) {
    Relay relay(program);
    Reader reader(relay.port);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 5; ++i)
        silent.push_back(peer(relay.port, {}));
    const auto unfinished = peer(relay.port, "name|Unfinished\n");
    waitUntil([&] { return reader.people.size() == 2; }, 5000);
    unfinished->write("text|and then noth");
    unfinished->flush();
    pause(35'000);
    const auto open = stillOpen(silent);
    row(QStringLiteral("5 connections that never sign in, 1 that leaves a line unfinished; "
                       "35 s later"),
        QStringLiteral("still open: %1 silent, %2 unfinished")
            .arg(open)
            .arg(unfinished->state() == QAbstractSocket::ConnectedState ? 1 : 0),
        QStringLiteral("the reader (signed in, silent, unframed) is %1")
            .arg(reader.socket.state() == QAbstractSocket::ConnectedState
                     ? QStringLiteral("still connected")
                     : QStringLiteral("disconnected")));
}

void outOfDescriptors(const QString& program) {
    Relay relay(program, 48);
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 60; ++i)
        flood.push_back(peer(relay.port, "name|F" + QByteArray::number(i)));
    pause(1000);
    const qint64 ticks = relay.cpuTicks();
    pause(2000);
    const qint64 busy = relay.cpuTicks() - ticks;
    flood.resize(20);
    pause(500);
    const auto late = std::make_unique<Reader>(relay.port);
    row(QStringLiteral("60 connections against a limit of 48 open files"),
        QStringLiteral("CPU while at the limit: %1% of a core").arg(busy < 0 ? -1 : busy / 2),
        QStringLiteral("after 40 left, a new client %1")
            .arg(late->lists > 0 ? QStringLiteral("got in") : QStringLiteral("got no answer")));
}

void consoleEscapes(const QString& program) {
    Relay relay(program);
    const auto eve = peer(relay.port, "name|\x1b[2J\x1b[31mEve\x1b[0m\r\n12:00 Admin signed in");
    waitUntil([&] { return relay.console().contains("signed in"); }, 5000);
    pause(300);
    const QList<QByteArray> lines = relay.console().split('\n');
    row(QStringLiteral("a name with escape sequences and a line break"),
        QStringLiteral("console got %1 raw ESC and %2 line(s) beginning \"12:00 Admin\"")
            .arg(relay.console().count('\x1b'))
            .arg(std::count_if(lines.begin(), lines.end(),
                               [](const QByteArray& line) { return line.startsWith("12:00"); })),
        QString());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: relay-attacks PATH-TO-CHAT-RELAY\n";
        return 2;
    }
    const QString program = arguments.at(1);
    out << "| attack | relay | what a well-behaved client saw |\n|---|---|---|" << Qt::endl;
    for (const auto attack : {nonReaders, hugeName, teacher, listWipe, connectionFlood,
                              idleConnections, outOfDescriptors, consoleEscapes})
        attack(program);
    return 0;
}
