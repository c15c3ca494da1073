#include "chatrelay.h"

#include "livehelp/wireformat.h"

#include <QTcpSocket>

#include <algorithm>
#include <variant>
#include <vector>

namespace norq {
namespace {

QString shown(const std::string& name) {
    return name.empty() ? QStringLiteral("(no name)") : QString::fromStdString(name);
}

} // namespace

ChatRelay::ChatRelay(QObject* parent)
    : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &ChatRelay::accept);
}

ChatRelay::~ChatRelay() {
    // The sockets go with the relay; their disconnected signals must not reach a relay
    // that is half gone.
    for (Client& client : m_clients)
        client.socket->disconnect(this);
}

bool ChatRelay::listen(const QHostAddress& address, quint16 port) {
    return m_server.listen(address, port);
}

void ChatRelay::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        Client& client = m_clients.emplace_back();
        client.socket = socket;
        emit activity(QStringLiteral("%1:%2 connected")
                          .arg(socket->peerAddress().toString())
                          .arg(socket->peerPort()));
        connect(socket, &QTcpSocket::readyRead, this, [this, &client] { receive(client); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { leave(socket); });
    }
}

void ChatRelay::receive(Client& client) {
    const QByteArray data = client.socket->readAll();
    const std::vector<wire::Piece> pieces =
        client.framer.takeArrival(std::string_view(data.constData(), std::size_t(data.size())));
    for (const wire::Piece& piece : pieces)
        take(client, piece);
}

void ChatRelay::take(Client& client, const wire::Piece& piece) {
    // Only the first piece of a long line starts with a command word: "name|" further on
    // is part of the line and must never rename anyone. The rest of a line the client
    // says is relayed piece by piece, each as a line of its own that receivers read whole;
    // the rest of any other line is dropped.
    if (piece.kind == wire::Piece::Kind::Next) {
        if (!client.saying)
            return;
        const std::size_t bar = piece.text.find('|');
        client.saying = bar == std::string::npos;
        if (bar != 0)
            relay(client, piece.text.substr(0, bar));
        return;
    }
    const wire::ClientMessage decoded = wire::decodeFromClient(piece.text);
    act(client, decoded);
    client.saying = piece.kind == wire::Piece::Kind::First &&
                    std::holds_alternative<wire::Say>(decoded) &&
                    wire::splitFields(piece.text).size() == 2;
}

void ChatRelay::relay(const Client& client, std::string_view message) {
    const std::string relayed = wire::encodeRelayedText(client.name, message);
    for (const Client& other : m_clients)
        if (&other != &client)
            sendTo(other, relayed);
}

void ChatRelay::act(Client& client, const wire::ClientMessage& decoded) {
    if (const auto* name = std::get_if<wire::Name>(&decoded)) {
        emit activity(
            client.named ? QStringLiteral("%1 is now %2").arg(shown(client.name), shown(name->name))
                         : QStringLiteral("%1 signed in").arg(shown(name->name)));
        client.named = true;
        client.name = name->name;
        sendNames();
    } else if (const auto* say = std::get_if<wire::Say>(&decoded)) {
        relay(client, say->message);
    }
}

void ChatRelay::leave(QTcpSocket* socket) {
    const auto gone =
        std::find_if(m_clients.begin(), m_clients.end(),
                     [socket](const Client& client) { return client.socket == socket; });
    if (gone == m_clients.end())
        return;
    socket->disconnect(this);
    for (const wire::Piece& piece : gone->framer.takeEnd())
        take(*gone, piece);
    const bool wasNamed = gone->named;
    emit activity(QStringLiteral("%1 left").arg(wasNamed ? shown(gone->name)
                                                         : QStringLiteral("a connection")));
    m_clients.erase(gone);
    socket->deleteLater();
    if (wasNamed)
        sendNames();
}

void ChatRelay::sendNames() {
    std::vector<std::string> names;
    for (const Client& client : m_clients)
        if (client.named)
            names.push_back(client.name);
    const std::string list = wire::encodeCons(names);
    for (const Client& client : m_clients)
        sendTo(client, list);
}

void ChatRelay::sendTo(const Client& client, const std::string& message) {
    if (client.socket->state() != QAbstractSocket::ConnectedState)
        return;
    const std::string line = wire::framed(message);
    client.socket->write(line.data(), qint64(line.size()));
}

} // namespace norq
