#pragma once

// Live Help (form "Chat"): the window of a chat client on one TCP connection. The student
// names a host, the window shows the people online that the server lists and keeps a log
// of everything said, two lines per entry. The window only shows: the connection, the
// sign-in and the wire belong to its ChatSession (chatsession.h), to which it hands what
// the student does and whose signals it shows. The session lives as long as the window:
// hiding it (Back To Main, End) keeps the log, and only Back keeps the connection too.

#include "livehelp/chatsession.h"
#include "shell/screen.h"

#include <QTextCursor>

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace norq {

class ChatScreen final : public Screen {
    Q_OBJECT
public:
    ChatScreen(ScreenCatalogue& catalogue, std::uint16_t serverPort);

    // One arrival of data from the server, as the socket delivers it.
    void takeArrival(const QByteArray& data);

    void aboutToUnload() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void followSession();
    void connectToServer();
    void endSession();
    void sendTypedLine();
    void showPeople(const QStringList& names);
    void continueServerMessage(const QString& more);
    QTextCursor appendLogEntry(const QString& sender, const QString& message);
    void showState(ChatSession::State state);
    void showState(const QString& titleWord, const QString& status);

    ChatSession* m_session;
    // Where more of the server's last message goes, should a long one come in pieces: the
    // end of that message in the log, even if other entries came after it meanwhile.
    QTextCursor m_serverMessageEnd;

    QLabel* m_status;
    QLabel* m_listHeading;
    QListWidget* m_people;
    QPlainTextEdit* m_log;
    QLineEdit* m_typed;
    QLineEdit* m_userName;
};

} // namespace norq
