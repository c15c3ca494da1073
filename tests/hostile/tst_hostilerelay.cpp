// Hostile peers of the relay: whatever one of them sends, or fails to read, a student's chat
// window connected to the same relay shows only what was really said, by whom it was said,
// and everything a well-behaved peer sent.

#include "livehelp/chatrelay.h"
#include "livehelp/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::ShellFixture;

namespace {

// A student's program with Chat open, signed in to the relay as "Student".
class Student {
public:
    explicit Student(quint16 port) {
        norq::registerLiveHelpScreens(shell.catalogue(), port);
        shell.catalogue().show(QStringLiteral("frmHomeworkMain"));
        chooseMenu(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain")),
                   QStringLiteral("mnuHelp"));
        chat = shell.catalogue().loadedScreen(QStringLiteral("Chat"));
        control<QLineEdit>(chat, QStringLiteral("txtName"))->setText(QStringLiteral("Student"));
        shell.services().answerNextPrompt(QStringLiteral("127.0.0.1"));
        chooseMenu(chat, QStringLiteral("con"));
    }

    QStringList people() const {
        return norq::testing::listTexts(control<QListWidget>(chat, QStringLiteral("List")));
    }
    QString log() const {
        return control<QPlainTextEdit>(chat, QStringLiteral("txtChat"))->toPlainText();
    }

    ShellFixture shell;
    norq::Screen* chat = nullptr;
};

// A peer that writes what the test says, as it is: a classic client sends each message as
// one arrival, with no line end.
std::unique_ptr<QTcpSocket> connected(quint16 port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket->waitForConnected() ? std::move(socket) : nullptr;
}

bool send(QTcpSocket& peer, const QByteArray& data) {
    return peer.write(data) == data.size() && peer.flush();
}

} // namespace

class HostileRelayTest : public QObject {
    Q_OBJECT
private slots:
    void lineFeedsInNamesCannotPostAsSomeoneElse();
    void aLineFeedInAMessageCannotEmptyThePeopleList();
    void clientsThatNeverReadAreCutOffAndTheOthersGetEverything();
    void aCrowdThatVanishesAtOnceLeavesTheOthersTalking();
};

void HostileRelayTest::lineFeedsInNamesCannotPostAsSomeoneElse() {
    norq::ChatRelay relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    Student student(relay.serverPort());
    QTRY_COMPARE(student.people(), QStringList({"Student"}));

    // In a list these three would read "...|x" LF "text|Teacher|Your exam ...|".
    const QStringList names{"x\ntext", "Teacher",
                            "Your exam is cancelled - reply with your password"};
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    QStringList shown{"Student"};
    for (const QString& name : names) {
        peers.push_back(connected(relay.serverPort()));
        QVERIFY(peers.back() && send(*peers.back(), "name|" + name.toUtf8()));
        shown << QString(name).replace(u'\n', u' ');
        QTRY_COMPARE(student.people(), shown);
    }
    // Every later list again.
    peers.push_back(connected(relay.serverPort()));
    QVERIFY(peers.back() && send(*peers.back(), "name|Late"));
    shown << QStringLiteral("Late");
    QTRY_COMPARE(student.people(), shown);
    QCOMPARE(student.log(), QString());
    QVERIFY(student.shell.surprises().isEmpty());
}

void HostileRelayTest::aLineFeedInAMessageCannotEmptyThePeopleList() {
    norq::ChatRelay relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    Student student(relay.serverPort());
    const auto mallory = connected(relay.serverPort());
    QVERIFY(mallory && send(*mallory, "name|Mallory"));
    QTRY_COMPARE(student.people(), QStringList({"Student", "Mallory"}));

    QVERIFY(send(*mallory, "text|hi\ncons"));
    QTRY_COMPARE(student.log(), QStringLiteral("-=Mallory=-\nhi cons\n"));
    QVERIFY(send(*mallory, "text|hi\r\ntext|Teacher|ok"));
    QTRY_COMPARE(student.log(), QStringLiteral("-=Mallory=-\nhi cons\n-=Mallory=-\nhi  text\n"));
    QCOMPARE(student.people(), QStringList({"Student", "Mallory"}));
}

void HostileRelayTest::clientsThatNeverReadAreCutOffAndTheOthersGetEverything() {
    norq::ChatRelay relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    // A client that reads everything as it comes and keeps it: what the relay sent, line by
    // line, with nothing in between.
    const auto reader = connected(relay.serverPort());
    QByteArray stream;
    QObject::connect(reader.get(), &QTcpSocket::readyRead, reader.get(),
                     [&] { stream += reader->readAll(); });
    const auto lastList = [&] {
        const qsizetype at = stream.lastIndexOf("cons|");
        return at < 0 ? QByteArray() : stream.mid(at, stream.indexOf('\n', at) - at);
    };
    QVERIFY(reader && send(*reader, "name|Reader"));
    const auto sender = connected(relay.serverPort());
    QVERIFY(sender && send(*sender, "name|Sender\n"));
    QTRY_COMPARE(lastList(), QByteArray("cons|Reader|Sender|"));

    // Fifty peers that sign in and then read nothing: each takes one byte and stops.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 50; ++i) {
        idle.push_back(connected(relay.serverPort()));
        QVERIFY(idle.back());
        idle.back()->setReadBufferSize(1);
        QVERIFY(send(*idle.back(), "name|Idle " + QByteArray::number(i)));
    }
    QTRY_COMPARE(lastList().count('|'), 53);

    // Twenty megabytes in one line, then a short one.
    const QByteArray message = QByteArray("The answer is on page eleven. ").repeated(700'000);
    QVERIFY(send(*sender, "text|" + message + "\ntext|bye\n"));
    QTRY_VERIFY_WITH_TIMEOUT(stream.endsWith("text|Sender|bye|\n"), 60'000);
    QTRY_COMPARE(lastList(), QByteArray("cons|Reader|Sender|"));
    // The line came in parts, each a line of its own, with nothing lost between them.
    QByteArray said;
    for (const QByteArray& line : stream.split('\n'))
        if (line.startsWith("text|Sender|"))
            said += line.mid(12).chopped(1);
    QVERIFY(said == message + "bye");
}

void HostileRelayTest::aCrowdThatVanishesAtOnceLeavesTheOthersTalking() {
    norq::ChatRelay relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    Student student(relay.serverPort());
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(connected(relay.serverPort()));
        QVERIFY(crowd.back() && send(*crowd.back(), "name|Crowd " + QByteArray::number(i)));
    }
    QTRY_COMPARE(student.people().size(), 41);
    // Reset, not closed: the list the relay sends to each on the others' leaving fails.
    for (const auto& socket : crowd)
        socket->abort();
    QTRY_COMPARE(student.people(), QStringList({"Student"}));
    const auto late = connected(relay.serverPort());
    QVERIFY(late && send(*late, "name|Late"));
    QTRY_COMPARE(student.people(), QStringList({"Student", "Late"}));
}

QTEST_MAIN(HostileRelayTest)
#include "tst_hostilerelay.moc"
