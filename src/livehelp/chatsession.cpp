#include "chatsession.h"

#include "livehelp/wireformat.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace norq {
namespace {

// Long enough to report many messages, short enough that a key typed meanwhile shows at once.
constexpr qint64 sliceMilliseconds = 10;
// What the socket holds unread at most, so that a flood waits outside this process. It is
// also the longest arrival, and so the longest message of a server that does not frame its
// messages, which is handled in one go: anything longer is taken as more than one. A framed
// server's first line is read whole up to this length (the relay's lists stay far below).
constexpr qint64 readBufferBytes = qint64{256} * 1024;

QStringList fromWire(const std::vector<std::string>& names) {
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list;
}

} // namespace

ChatSession::ChatSession(std::uint16_t serverPort, std::function<void()> yieldToPendingEvents,
                         QObject* parent)
    : QObject(parent)
    , m_serverPort(serverPort)
    , m_yieldToPendingEvents(std::move(yieldToPendingEvents))
    , m_socket(new QTcpSocket(this))
    , m_nextSlice(new QTimer(this)) {
    m_socket->setObjectName(QStringLiteral("sock"));
    m_socket->setReadBufferSize(readBufferBytes);
    m_nextSlice->setSingleShot(true);
    m_nextSlice->setInterval(0);
    connect(m_socket, &QTcpSocket::connected, this, &ChatSession::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &ChatSession::onServerClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &ChatSession::onSocketError);
    // While a slice is due, it reads what has come meanwhile itself, after what waits.
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        if (!m_nextSlice->isActive())
            handleArrivals();
    });
    connect(m_nextSlice, &QTimer::timeout, this, &ChatSession::handleArrivals);
}

ChatSession::~ChatSession() {
    // The socket is a child and outlives this part of the session; the signals its closing
    // sends must not reach a half-destroyed one.
    m_socket->disconnect(this);
}

void ChatSession::setUserName(const QString& name) {
    m_userName = name;
}

void ChatSession::connectTo(const QString& host) {
    closeConnection();
    ++m_attempt;
    m_framer.reset();
    m_socket->connectToHost(host, m_serverPort);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        emit stateChanged(State::Connecting);
}

void ChatSession::say(const QString& line) {
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        send(wire::encodeText(line.toStdString()));
}

void ChatSession::close() {
    closeConnection();
    emit stateChanged(State::Disconnected);
}

void ChatSession::abandon() {
    m_socket->disconnect(this);
    m_nextSlice->stop();
    m_waiting.clear();
    m_socket->abort();
}

void ChatSession::closeConnection() {
    m_nextSlice->stop();
    m_waiting.clear();
    m_closedByServer = false;
    // Hand what is still queued to the system before the socket closes, and close at once
    // so that a new connection can start right away.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
    m_socket->abort();
}

void ChatSession::onConnected() {
    emit stateChanged(State::Connected);
    const int attempt = m_attempt;
    const QPointer<ChatSession> self(this);
    // A copy: the session may be gone when the yield returns.
    const std::function<void()> yield = m_yieldToPendingEvents;
    yield();
    if (!self || attempt != m_attempt || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    send(wire::encodeName(m_userName.toStdString()));
    emit signedIn();
}

void ChatSession::onServerClosed() {
    // What the server sent before it closed may still wait, in the socket or here.
    m_closedByServer = true;
    handleArrivals();
}

void ChatSession::onSocketError() {
    // The server closing is reported by onServerClosed, as a plain disconnection.
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        emit failed(m_socket->errorString());
}

void ChatSession::handleArrivals() {
    // A receiver that handles pending events must not start a slice inside this one.
    if (m_inSlice)
        return;
    m_inSlice = true;
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        if (m_waiting.empty()) {
            // All the socket holds is one arrival: one message, for a server that does not
            // frame its messages.
            const QByteArray arrival = m_socket->readAll();
            if (arrival.isEmpty())
                break;
            for (wire::Piece& piece : m_framer.takeArrival(
                     std::string_view(arrival.constData(), std::size_t(arrival.size()))))
                m_waiting.push_back(std::move(piece));
            continue;
        }
        const wire::Piece piece = std::move(m_waiting.front());
        m_waiting.pop_front();
        act(m_decoder.take(piece));
        if (slice.hasExpired(sliceMilliseconds)) {
            m_inSlice = false;
            m_nextSlice->start();
            return;
        }
    }
    m_inSlice = false;
    if (m_closedByServer) {
        m_closedByServer = false;
        for (const wire::Piece& piece : m_framer.takeEnd())
            act(m_decoder.take(piece));
        emit stateChanged(State::Disconnected);
    }
}

void ChatSession::act(const wire::Received& received) {
    if (const auto* cons = std::get_if<wire::Cons>(&received))
        emit peopleListed(fromWire(cons->names));
    else if (const auto* more = std::get_if<wire::MoreNames>(&received))
        emit morePeopleListed(fromWire(more->names));
    else if (const auto* text = std::get_if<wire::Text>(&received))
        emit messageReceived(QString::fromStdString(text->sender),
                             QString::fromStdString(text->message));
    else if (const auto* rest = std::get_if<wire::MoreText>(&received))
        emit messageContinued(QString::fromStdString(rest->message));
}

void ChatSession::send(const std::string& message) {
    m_socket->write(message.data(), qint64(message.size()));
}

} // namespace norq
