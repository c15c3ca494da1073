#pragma once

// A small Live Help server for trying the chat at home and for end-to-end tests. Each
// connection names itself with "name|"; whenever someone signs in, renames or leaves,
// every connection receives the list of names ("cons|A|B|", in the order the connections
// came). A "text|" line from one connection goes to all the others as
// "text|sender|line|". What the relay sends is line-framed (see messageframer.h), which
// classic clients read correctly too; what it receives is framed the same way when the
// client frames it, else one arrival is one message, as our chat client sends.
//
// No peer can make it break, or break it for the others:
// - Names and lines reach the others without line breaks (wireformat.h), so nothing a
//   peer sends can read as a message of its own; a name is kept to its first 64
//   characters, and a list sent out to its bound.
// - What waits to go to a client is bounded: one that does not read what it is sent is
//   cut off, and the others carry on.
// - The number of connections is bounded; a connection that does not sign in, or a
//   line-framed client that leaves a line unfinished, is closed after a while. A signed-in
//   classic client may stay silent as long as it likes: it never ends a line at all.
// - When the system refuses to hand over a new connection (out of file descriptors, say),
//   it pauses accepting for a moment and tries again. It takes connections in itself, when
//   the listening socket has one, rather than through QTcpServer's own loop: that loop
//   retries at once, for as long as the failure lasts, whenever an earlier accept ended
//   as usual ("no more waiting"), which is nearly always.
// - Names reach the operator's console with their control characters escaped.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"

#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

#include <chrono>
#include <list>
#include <string>
#include <string_view>

class QTcpSocket;

namespace norq {

// What one relay allows. The defaults suit a classroom; tests choose smaller ones.
struct RelayLimits {
    int connections = 256;
    // How long a connection may go without signing in, and a line-framed client may leave
    // a line unfinished without handing on any of it.
    std::chrono::milliseconds idleTimeout{30'000};
    // What may wait for one client that does not read; past it the client is cut off.
    qint64 queuedBytes = qint64{1024} * 1024;
    std::size_t listBytes = wire::relayedListBytes;
    // How long accepting pauses when the system refuses a new connection.
    std::chrono::milliseconds acceptPause{100};
};

class ChatRelay final : public QObject {
    Q_OBJECT
public:
    explicit ChatRelay(RelayLimits limits = {}, QObject* parent = nullptr);
    ~ChatRelay() override;
    ChatRelay(const ChatRelay&) = delete;
    ChatRelay& operator=(const ChatRelay&) = delete;

    // Port 0 picks a free port; serverPort() tells which. Once only.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 serverPort() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

signals:
    // A line for the operator's console: who came, who left, what failed. What a peer
    // chose, such as its name, comes with its control characters escaped.
    void activity(const QString& line);

private:
    // Hands each connection it takes in to the relay at once.
    class Listener final : public QTcpServer {
    public:
        explicit Listener(ChatRelay& relay)
            : m_relay(relay) {}

    protected:
        void incomingConnection(qintptr descriptor) override;

    private:
        ChatRelay& m_relay;
    };

    struct Client {
        QTcpSocket* socket = nullptr;
        bool named = false;
        bool cutOff = false; // closing: nothing more goes to it or comes from it
        std::string name;
        wire::MessageFramer framer;
        wire::ClientDecoder decoder;
        QTimer idle;
    };

    void takeConnections();
    void pauseAccepting();
    void accept(QTcpSocket* socket);
    void receive(Client& client);
    void act(Client& client, const wire::ClientMessage& decoded);
    void watchIdle(Client& client, bool handedOn);
    void cutOff(Client& client, const QString& why);
    void relay(const Client& client, std::string_view message);
    void leave(QTcpSocket* socket);
    void sendNames();
    void sendTo(Client& client, const std::string& message);

    RelayLimits m_limits;
    Listener m_server{*this};
    QSocketNotifier* m_waiting = nullptr; // a connection waits to be taken in
    QTimer m_acceptPause;
    int m_taken = 0; // connections taken in, to tell whether an attempt took any
    bool m_acceptFailing = false;
    // A list, so that a client stays where it is while others come and go.
    std::list<Client> m_clients;
};

} // namespace norq
