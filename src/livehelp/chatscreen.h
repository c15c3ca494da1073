#pragma once

// Live Help (form "Chat"): the window of a chat client on one TCP connection. The student
// names a host, the window shows the people online that the server lists and keeps a log
// of everything said, two lines per entry. The window only shows: the connection, the
// sign-in and the wire belong to its ChatSession (chatsession.h), to which it hands what
// the student does and whose signals it shows. The session lives as long as the window:
// hiding it (Back To Main, End) keeps the log, and only Back keeps the connection too.
//
// However much a server sends, what the window holds stays bounded: the log keeps the
// newest entries (the bounds below), and the list of people online shows the first names
// with a last line counting the others.

#include "livehelp/chatsession.h"
#include "shell/screen.h"

#include <QTextCursor>

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace norq {

class ChatScreen final : public Screen {
    Q_OBJECT
public:
    // The log keeps at most this many entries; the oldest leave from the top.
    static constexpr int maximumLogEntries = 10000;
    // Besides, it holds no more than this many UTF-16 characters, each of its lines
    // weighing lineWeight characters more (what the box spends on a line besides its text),
    // so that a few messages of megabytes, or many line breaks, fill it before the count of
    // entries does. The newest entry stays however large it is; a message that alone
    // outgrows the log is cut there.
    static constexpr qsizetype logCharacterBudget = qsizetype{16} * 1024 * 1024;
    static constexpr qsizetype lineWeight = 80;
    // The list shows this many names at most, and after them a line saying how many more;
    // of a longer name, its first longestNameShown characters and an ellipsis. A list lays
    // out every name it holds, so names of kilobytes would hold the window still.
    static constexpr int maximumPeopleShown = 1000;
    static constexpr qsizetype longestNameShown = 64;

    ChatScreen(ScreenCatalogue& catalogue, std::uint16_t serverPort);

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
    void showMorePeople(const QStringList& names);
    void continueServerMessage(const QString& more);
    QTextCursor appendLogEntry(const QString& sender, const QString& message);
    bool logIsOverBudget() const;
    void keepLogBounded();
    bool dropOldestEntry();
    void showState(ChatSession::State state);
    void showState(const QString& titleWord, const QString& status);

    ChatSession* m_session;
    // Where more of the server's last message goes, should a long one come in pieces: the
    // start of that message's last line in the log, even if other entries came after it
    // meanwhile. Null once that entry has left the log, or the message has been cut.
    QTextCursor m_serverMessageLine;
    // The entries in the log; the first line of each is marked as such.
    int m_logEntries = 0;
    // How many names the server's list holds; the list shows the first of them.
    qsizetype m_peopleListed = 0;
    QListWidgetItem* m_morePeople = nullptr;

    QLabel* m_status;
    QLabel* m_listHeading;
    QListWidget* m_people;
    QPlainTextEdit* m_log;
    QLineEdit* m_typed;
    QLineEdit* m_userName;
};

} // namespace norq
