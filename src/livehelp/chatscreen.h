#pragma once

// Live Help (form "Chat"): a chat client on one TCP connection. The student names a host,
// the screen signs in with the user name, shows the people online that the server lists
// and keeps a log of everything said, two lines per entry. The connection belongs to the
// window: hiding it (Back To Main, End) keeps the log, and only Back keeps the
// connection too. The wire format lives in wireformat.h, messageframer.h and
// serverdecoder.h, free of Qt.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "shell/screen.h"

#include <QTextCursor>

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTcpSocket;

namespace norq {

class ChatScreen final : public Screen {
    Q_OBJECT
public:
    ChatScreen(ScreenCatalogue& catalogue, std::uint16_t serverPort);
    ~ChatScreen() override;
    ChatScreen(const ChatScreen&) = delete;
    ChatScreen& operator=(const ChatScreen&) = delete;

    // One arrival of data from the server, as the socket delivers it.
    void takeArrival(const QByteArray& data);

    void aboutToUnload() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void connectToServer();
    void closeConnection();
    void endSession();
    void onConnected();
    void onServerClosed();
    void onSocketError();
    void sendTypedLine();
    void send(const std::string& message);
    void act(const wire::Received& received);
    QTextCursor appendLogEntry(const QString& sender, const QString& message);
    void showState(const QString& titleWord, const QString& status);

    std::uint16_t m_serverPort;
    QTcpSocket* m_socket;
    wire::MessageFramer m_framer;
    wire::ServerDecoder m_decoder;
    // Where more of the server's last message goes, should a long one come in pieces: the
    // end of that message in the log, even if other entries came after it meanwhile.
    QTextCursor m_serverMessageEnd;
    // Counts connection attempts, so a connection replaced during the sign-in yield is
    // not signed in by the handler of the old one.
    int m_attempt = 0;

    QLabel* m_status;
    QLabel* m_listHeading;
    QListWidget* m_people;
    QPlainTextEdit* m_log;
    QLineEdit* m_typed;
    QLineEdit* m_userName;
};

} // namespace norq
