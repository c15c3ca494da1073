#pragma once

// One Live Help connection, the protocol side of the chat: it owns the TCP socket (named
// "sock", the window's socket control), the framer and the decoder. It connects, signs in
// with the user name, sends the lines the user says, and reports through signals how the
// connection stands and what the server sent. ChatScreen (chatscreen.h) only shows those
// signals and hands on what the user does, so this part needs no widgets and is tested on
// its own. The wire format itself is wireformat.h, messageframer.h and serverdecoder.h.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QTcpSocket;

namespace norq {

class ChatSession final : public QObject {
    Q_OBJECT
public:
    enum class State { Disconnected, Connecting, Connected };
    Q_ENUM(State)

    // `yieldToPendingEvents` runs once between a connection being established and the
    // sign-in, so that what is already waiting (arriving data included) is handled first.
    ChatSession(std::uint16_t serverPort, std::function<void()> yieldToPendingEvents,
                QObject* parent = nullptr);
    ~ChatSession() override;
    ChatSession(const ChatSession&) = delete;
    ChatSession& operator=(const ChatSession&) = delete;

    // The name a sign-in sends, read when it is sent, after the yield.
    void setUserName(const QString& name);
    // Closes whatever connection there is and starts one to `host`.
    void connectTo(const QString& host);
    // One line the user said; without a connection it goes nowhere.
    void say(const QString& line);
    // Closes at once, after handing what is still queued to the system.
    void close();
    // Closes at once, dropping what is queued, and reports nothing from then on: for a
    // window that is going away.
    void abandon();
    // One arrival of data from the server, as the socket delivers it.
    void takeArrival(const QByteArray& data);

signals:
    void stateChanged(norq::ChatSession::State state);
    // A connection could not be made or broke, for a reason other than the server closing.
    void failed(const QString& reason);
    // The user name went out on the connection just established.
    void signedIn();
    // The people online, replacing the list before; a list too long to arrive at once
    // goes on in morePeopleListed.
    void peopleListed(const QStringList& names);
    void morePeopleListed(const QStringList& names);
    void messageReceived(const QString& sender, const QString& message);
    // More of the last message received, when a long one comes in pieces; other signals
    // may have come in between.
    void messageContinued(const QString& more);

private:
    void closeConnection();
    void onConnected();
    void onServerClosed();
    void onSocketError();
    void send(const std::string& message);
    void act(const wire::Received& received);

    std::uint16_t m_serverPort;
    std::function<void()> m_yieldToPendingEvents;
    QTcpSocket* m_socket;
    wire::MessageFramer m_framer;
    wire::ServerDecoder m_decoder;
    QString m_userName;
    // Counts connection attempts, so a connection replaced during the sign-in yield is
    // not signed in by the handler of the old one.
    int m_attempt = 0;
};

} // namespace norq
