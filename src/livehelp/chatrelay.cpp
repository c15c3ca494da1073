#include "chatrelay.h"

#include <QPointer>
#include <QTcpSocket>

#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

namespace norq {
namespace {

// How much of one client's data is taken in one turn of the event loop: a flood from one
// client goes on in slices, between which what waits for the others drains.
constexpr qint64 readSliceBytes = qint64{wire::MessageFramer::maximumPendingBytes};

bool movesTheConsole(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Text a peer chose, as the operator's console shows it: a control character in it would
// move the cursor, clear the screen or begin a line that the relay never wrote.
QString forConsole(const std::string& text) {
    if (text.empty())
        return QStringLiteral("(no name)");
    QString shown;
    const QString typed = QString::fromStdString(text);
    for (const QChar c : typed) {
        if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (movesTheConsole(c))
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString peerOf(const QTcpSocket& socket) {
    return QStringLiteral("%1:%2").arg(socket.peerAddress().toString()).arg(socket.peerPort());
}

} // namespace

ChatRelay::ChatRelay(RelayLimits limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits) {
    m_acceptPause.setSingleShot(true);
    m_acceptPause.setInterval(m_limits.acceptPause);
    connect(&m_acceptPause, &QTimer::timeout, this, [this] { m_waiting->setEnabled(true); });
}

ChatRelay::~ChatRelay() {
    // Before the listening socket closes, which would leave it watching nothing.
    delete m_waiting;
    // The sockets go with the relay; their disconnected signals must not reach a relay
    // that is half gone.
    for (Client& client : m_clients)
        client.socket->disconnect(this);
}

bool ChatRelay::listen(const QHostAddress& address, quint16 port) {
    if (m_waiting || !m_server.listen(address, port))
        return false;
    // From now on the relay says when to take connections in (see the header).
    m_server.pauseAccepting();
    m_waiting = new QSocketNotifier(m_server.socketDescriptor(), QSocketNotifier::Read, this);
    connect(m_waiting, &QSocketNotifier::activated, this, &ChatRelay::takeConnections);
    return true;
}

void ChatRelay::Listener::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(&m_relay);
    if (socket->setSocketDescriptor(descriptor))
        m_relay.accept(socket);
    else
        delete socket;
}

void ChatRelay::takeConnections() {
    const int taken = m_taken;
    // Takes in every connection waiting, through incomingConnection(), and returns.
    bool nothingWaited = false;
    m_server.waitForNewConnection(0, &nothingWaited);
    // cppcheck-suppress knownConditionTrueFalse ; incomingConnection() counts into m_taken
    if (m_taken == taken && !nothingWaited)
        pauseAccepting();
}

void ChatRelay::pauseAccepting() {
    // A connection waits, and the system would not hand it over: trying again at once would
    // only fail again, in a loop, until a descriptor comes free.
    m_waiting->setEnabled(false);
    m_acceptPause.start();
    if (!m_acceptFailing) {
        m_acceptFailing = true;
        emit activity(QStringLiteral("cannot accept connections: trying again every %1 ms")
                          .arg(m_limits.acceptPause.count()));
    }
}

void ChatRelay::accept(QTcpSocket* socket) {
    ++m_taken;
    if (m_acceptFailing) {
        m_acceptFailing = false;
        emit activity(QStringLiteral("accepting connections again"));
    }
    if (std::ssize(m_clients) >= m_limits.connections) {
        emit activity(QStringLiteral("%1 refused: %2 connections already")
                          .arg(peerOf(*socket))
                          .arg(m_limits.connections));
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setReadBufferSize(readSliceBytes);
    Client& client = m_clients.emplace_back();
    client.socket = socket;
    client.idle.setSingleShot(true);
    client.idle.setInterval(m_limits.idleTimeout);
    connect(&client.idle, &QTimer::timeout, this, [this, client = &client] {
        cutOff(*client, client->named ? QStringLiteral("left a line unfinished")
                                      : QStringLiteral("did not sign in"));
    });
    client.idle.start();
    emit activity(QStringLiteral("%1 connected").arg(peerOf(*socket)));
    connect(socket, &QTcpSocket::readyRead, this, [this, client = &client] { receive(*client); });
    // Queued: a socket can report its end from inside a write, while the relay goes through
    // its clients.
    connect(
        socket, &QTcpSocket::disconnected, this,
        [this, socket = QPointer<QTcpSocket>(socket)] {
            if (socket)
                leave(socket);
        },
        Qt::QueuedConnection);
}

void ChatRelay::receive(Client& client) {
    const QByteArray data = client.socket->readAll();
    if (client.cutOff)
        return;
    const std::vector<wire::Piece> pieces =
        client.framer.takeArrival(std::string_view(data.constData(), std::size_t(data.size())));
    for (const wire::Piece& piece : pieces) {
        act(client, client.decoder.take(piece));
        if (client.cutOff)
            return;
    }
    watchIdle(client, !pieces.empty());
}

void ChatRelay::act(Client& client, const wire::ClientMessage& decoded) {
    if (const auto* name = std::get_if<wire::Name>(&decoded)) {
        const std::string kept = wire::relayedName(name->name);
        emit activity(
            client.named
                ? QStringLiteral("%1 is now %2").arg(forConsole(client.name), forConsole(kept))
                : QStringLiteral("%1 signed in").arg(forConsole(kept)));
        client.named = true;
        client.name = kept;
        sendNames();
    } else if (const auto* say = std::get_if<wire::Say>(&decoded)) {
        relay(client, say->message);
    }
}

void ChatRelay::watchIdle(Client& client, bool handedOn) {
    // Until it signs in, a connection's clock runs from its start. After, it runs only
    // while a line is unfinished, from the line's start or from its last piece handed on.
    if (!client.named)
        return;
    if (!client.framer.midLine())
        client.idle.stop();
    else if (handedOn || !client.idle.isActive())
        client.idle.start();
}

void ChatRelay::cutOff(Client& client, const QString& why) {
    if (client.cutOff)
        return;
    client.cutOff = true;
    client.idle.stop();
    emit activity(QStringLiteral("%1 cut off: %2")
                      .arg(client.named ? forConsole(client.name) : peerOf(*client.socket), why));
    // Not at once: the relay may be going through its clients, or serving this one.
    QTimer::singleShot(0, this, [this, socket = QPointer<QTcpSocket>(client.socket)] {
        if (!socket)
            return;
        socket->abort();
        leave(socket);
    });
}

void ChatRelay::relay(const Client& client, std::string_view message) {
    const std::string relayed = wire::encodeRelayedText(client.name, message);
    for (Client& other : m_clients)
        if (&other != &client)
            sendTo(other, relayed);
}

void ChatRelay::leave(QTcpSocket* socket) {
    const auto gone =
        std::find_if(m_clients.begin(), m_clients.end(),
                     [socket](const Client& client) { return client.socket == socket; });
    if (gone == m_clients.end())
        return;
    socket->disconnect(this);
    if (!gone->cutOff)
        for (const wire::Piece& piece : gone->framer.takeEnd())
            act(*gone, gone->decoder.take(piece));
    const bool wasNamed = gone->named;
    emit activity(QStringLiteral("%1 left").arg(wasNamed ? forConsole(gone->name)
                                                         : QStringLiteral("a connection")));
    m_clients.erase(gone);
    socket->deleteLater();
    if (wasNamed)
        sendNames();
}

void ChatRelay::sendNames() {
    std::vector<std::string> names;
    for (const Client& client : m_clients)
        if (client.named && !client.cutOff)
            names.push_back(client.name);
    const std::string list = wire::encodeCons(names, m_limits.listBytes);
    for (Client& client : m_clients)
        sendTo(client, list);
}

void ChatRelay::sendTo(Client& client, const std::string& message) {
    if (client.cutOff || client.socket->state() != QAbstractSocket::ConnectedState)
        return;
    const std::string line = wire::framed(message);
    if (client.socket->bytesToWrite() + qint64(line.size()) > m_limits.queuedBytes) {
        cutOff(client, QStringLiteral("does not read what it is sent"));
        return;
    }
    client.socket->write(line.data(), qint64(line.size()));
    // Handed to the system at once, so that what waits here is only what the client has
    // not taken yet.
    client.socket->flush();
}

} // namespace norq
