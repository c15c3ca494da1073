#include "chatsession.h"

#include "livehelp/wireformat.h"

#include <QPointer>
#include <QTcpSocket>

#include <utility>

namespace norq {
namespace {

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
    , m_socket(new QTcpSocket(this)) {
    m_socket->setObjectName(QStringLiteral("sock"));
    connect(m_socket, &QTcpSocket::connected, this, &ChatSession::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &ChatSession::onServerClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &ChatSession::onSocketError);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { takeArrival(m_socket->readAll()); });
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
    m_socket->abort();
}

void ChatSession::closeConnection() {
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
    for (const wire::Piece& piece : m_framer.takeEnd())
        act(m_decoder.take(piece));
    emit stateChanged(State::Disconnected);
}

void ChatSession::onSocketError() {
    // The server closing is reported by onServerClosed, as a plain disconnection.
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        emit failed(m_socket->errorString());
}

void ChatSession::takeArrival(const QByteArray& data) {
    for (const wire::Piece& piece :
         m_framer.takeArrival(std::string_view(data.constData(), std::size_t(data.size()))))
        act(m_decoder.take(piece));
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
