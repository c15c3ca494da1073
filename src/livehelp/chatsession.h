#pragma once

// One Live Help connection, the protocol side of the chat: it owns the TCP socket (named
// "sock", the window's socket control), the framer and the decoder. It connects, signs in
// with the user name, sends the lines the user says, and reports through signals how the
// connection stands and what the server sent. ChatScreen (chatscreen.h) only shows those
// signals and hands on what the user does, so this part needs no widgets and is tested on
// its own. The wire format itself is wireformat.h, messageframer.h and serverdecoder.h.
//
// What arrives is handled in slices, so that a server sending without pause cannot hold the
// window still: a slice reads what the socket holds, frames it, and reports message after
// message until about ten milliseconds have passed; then it hands control back to the event
// loop (typed keys, painting) and the next slice goes on from where it stopped, in the same
// order. While messages wait their turn, nothing more is read, so a flood waits in the
// system's buffers, and the server's, rather than in this process.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>

class QTcpSocket;
class QTimer;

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
    // Closes whatever connection there is and starts one to `host`. Closing drops what the
    // old connection sent that has not been reported yet.
    void connectTo(const QString& host);
    // One line the user said; without a connection it goes nowhere.
    void say(const QString& line);
    // Closes at once, after handing what is still queued to the system; what the server
    // sent that has not been reported yet is dropped.
    void close();
    // Closes at once, dropping what is queued, and reports nothing from then on: for a
    // window that is going away.
    void abandon();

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
    void handleArrivals();
    void act(const wire::Received& received);

    std::uint16_t m_serverPort;
    std::function<void()> m_yieldToPendingEvents;
    QTcpSocket* m_socket;
    wire::MessageFramer m_framer;
    wire::ServerDecoder m_decoder;
    // Framed but not reported yet, in the order they came.
    std::deque<wire::Piece> m_waiting;
    // Starts the next slice once pending events have been handled.
    QTimer* m_nextSlice;
    bool m_inSlice = false;
    // The server closed the connection; it is reported once what it sent before has been.
    bool m_closedByServer = false;
    QString m_userName;
    // Counts connection attempts, so a connection replaced during the sign-in yield is
    // not signed in by the handler of the old one.
    int m_attempt = 0;
};

} // namespace norq
