#pragma once

// A small Live Help server for trying the chat at home and for end-to-end tests. Each
// connection names itself with "name|"; whenever someone signs in, renames or leaves,
// every connection receives the list of names ("cons|A|B|", in the order the connections
// came). A "text|" line from one connection goes to all the others as
// "text|sender|line|". What the relay sends is line-framed (see messageframer.h), which
// classic clients read correctly too; what it receives is framed the same way when the
// client frames it, else one arrival is one message, as our chat client sends.

#include "livehelp/messageframer.h"
#include "livehelp/wireformat.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <list>
#include <string>
#include <string_view>

class QTcpSocket;

namespace norq {

class ChatRelay final : public QObject {
    Q_OBJECT
public:
    explicit ChatRelay(QObject* parent = nullptr);
    ~ChatRelay() override;
    ChatRelay(const ChatRelay&) = delete;
    ChatRelay& operator=(const ChatRelay&) = delete;

    // Port 0 picks a free port; serverPort() tells which.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 serverPort() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

signals:
    // A line for the operator's console: who came, who left, what failed.
    void activity(const QString& line);

private:
    struct Client {
        QTcpSocket* socket = nullptr;
        bool named = false;
        std::string name;
        wire::MessageFramer framer;
        bool saying = false; // the line being received says something, and goes on
    };

    void accept();
    void receive(Client& client);
    void take(Client& client, const wire::Piece& piece);
    void act(Client& client, const wire::ClientMessage& decoded);
    void relay(const Client& client, std::string_view message);
    void leave(QTcpSocket* socket);
    void sendNames();
    void sendTo(const Client& client, const std::string& message);

    QTcpServer m_server;
    // A list, so that a client stays where it is while others come and go.
    std::list<Client> m_clients;
};

} // namespace norq
