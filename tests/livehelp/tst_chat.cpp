#include "livehelp/chatrelay.h"
#include "livehelp/registration.h"
#include "scriptedserver.h"
#include "shell/boundedparagraphs.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ScriptedServer;
using norq::testing::ShellFixture;

namespace {

const QString disconnectedTitle = QStringLiteral("Norq Sentrik - Live Help [Disconnected]");
const QString connectedTitle = QStringLiteral("Norq Sentrik - Live Help [Connected]");
const QString hubForm = QStringLiteral("frmHomeworkMain");

// One student's program: the hub, and Chat opened from its Live Help entry. The chat
// connects to `port`, where the test's own server listens.
class ChatWindow {
public:
    explicit ChatWindow(quint16 port) {
        norq::registerLiveHelpScreens(shell.catalogue(), port);
        shell.catalogue().show(hubForm);
        hub = shell.catalogue().loadedScreen(hubForm);
        chooseMenu(hub, QStringLiteral("mnuHelp"));
        chat = shell.catalogue().loadedScreen(QStringLiteral("Chat"));
    }

    QString title() const { return chat->windowTitle(); }
    QString status() const { return label(QStringLiteral("Label3")); }
    QString heading() const { return label(QStringLiteral("Label1")); }
    QString label(const QString& name) const { return control<QLabel>(chat, name)->text(); }
    QStringList people() const {
        return norq::testing::listTexts(control<QListWidget>(chat, QStringLiteral("List")));
    }
    QPlainTextEdit* logBox() const {
        return control<QPlainTextEdit>(chat, QStringLiteral("txtChat"));
    }
    QString log() const { return logBox()->toPlainText(); }
    QLineEdit* typed() const { return control<QLineEdit>(chat, QStringLiteral("txtOut")); }
    QLineEdit* userName() const { return control<QLineEdit>(chat, QStringLiteral("txtName")); }

    void connectTo(const QString& host) {
        shell.services().answerNextPrompt(host);
        chooseMenu(chat, QStringLiteral("con"));
    }
    void say(const QString& line, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             Qt::Key enter = Qt::Key_Return) {
        QTest::keyClicks(typed(), line);
        QTest::keyClick(typed(), enter, modifiers);
    }

    ShellFixture shell;
    Screen* hub = nullptr;
    Screen* chat = nullptr;
};

// Connects and waits for the sign-in on the server's connection `index`.
bool signIn(ChatWindow& window, ScriptedServer& server, int index) {
    window.connectTo(QStringLiteral("127.0.0.1"));
    return server.waitForConnections(index + 1) &&
           server.waitToReceive(index, "name|" + window.userName()->text().toUtf8()) &&
           window.title() == connectedTitle;
}

} // namespace

class ChatTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsControlsWithTheirCaptions();
    void signsInOncePerConnectionAndKeepsWhatItShowsWhenTheServerCloses();
    void enterLogsSendsAndEmptiesTheBox();
    void aRefusedConnectionChangesNothingElse();
    void aCancelledOrEmptyPromptConnectsNowhere();
    void backAndLiveHelpAgainShowTheSameWindowLogAndConnection();
    void serverMarkupShowsLiterally();
    void aListOrMessageLongerThanTheFramerHoldsArrivesWhole();
    void aMessageWithoutBlanksIsShownAsSent_data();
    void aMessageWithoutBlanksIsShownAsSent();
    void disconnectEndAndTheCloseBoxCloseTheConnection();
    void twoWindowsTalkThroughTheRelay();
    void theRelayPassesOnALongLineWholeAndObeysNoCommandInIt();
};

void ChatTest::showsItsControlsWithTheirCaptions() {
    ChatWindow window(ScriptedServer().port());
    QVERIFY(window.chat && window.chat->isVisible());
    QVERIFY(window.hub->isVisible());
    QCOMPARE(window.title(), disconnectedTitle);
    QCOMPARE(window.status(), QStringLiteral("Disconnected"));
    QCOMPARE(window.heading(), QStringLiteral("People Online"));
    QCOMPARE(window.label(QStringLiteral("Label2")), QStringLiteral("Chat Client Version 1.1"));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame2", "Connection Status"},
        {"Frame1", "Message Session"},
        {"frameOut", "Write text"},
        {"frameName", "Type In Your UserName For The Chat Session"},
    };
    for (const auto& [name, caption] : frames)
        QCOMPARE(control<QGroupBox>(window.chat, QString::fromLatin1(name))->title(),
                 QString::fromLatin1(caption));
    QVERIFY(control<QWidget>(window.chat, QStringLiteral("frameChat")));
    QVERIFY(control<QTcpSocket>(window.chat, QStringLiteral("sock")));
    QCOMPARE(control<QPushButton>(window.chat, QStringLiteral("Command1"))->text(),
             QStringLiteral("&Back To Main"));
    QCOMPARE(window.userName()->text(), QStringLiteral("Guest"));
    QCOMPARE(window.userName()->accessibleName(),
             QStringLiteral("Type In Your UserName For The Chat Session"));
    QVERIFY(window.typed()->text().isEmpty());
    QVERIFY(window.people().isEmpty());
    QVERIFY(window.log().isEmpty());
    QVERIFY(!window.logBox()->isReadOnly());

    QCOMPARE(menuEntry(window.chat, QStringLiteral("mnuFile"))->text(), QStringLiteral("&File"));
    const QList<QAction*> entries =
        control<QMenu>(window.chat, QStringLiteral("mnuFile"))->actions();
    QStringList shown;
    for (const QAction* entry : entries)
        shown << entry->objectName() + QLatin1Char('=') + entry->text();
    QCOMPARE(shown, QStringList({"con=Connect", "discon=Disconnect", "break1=", "avsluta=End"}));
    QVERIFY(entries.at(2)->isSeparator());
}

void ChatTest::signsInOncePerConnectionAndKeepsWhatItShowsWhenTheServerCloses() {
    ScriptedServer server;
    ChatWindow window(server.port());
    window.connectTo(QStringLiteral("127.0.0.1"));
    const norq::RecordedPrompt& prompt = window.shell.services().prompts().at(0);
    QCOMPARE(prompt.prompt, QStringLiteral("Please write IP or HostName."));
    QCOMPARE(prompt.title, QStringLiteral("Connect"));
    QCOMPARE(prompt.defaultText, QStringLiteral("LocalHost"));
    QCOMPARE(window.title(), disconnectedTitle);
    QCOMPARE(window.status(), QStringLiteral("Connecting…"));

    QTRY_COMPARE(window.title(), connectedTitle);
    QCOMPARE(window.status(), QStringLiteral("Connected"));
    QVERIFY(server.waitToReceive(0, "name|Guest"));
    QCOMPARE(window.heading(), QStringLiteral("ONLINE"));
    QCOMPARE(window.shell.services().yieldCount(), 1);

    server.send(0, "cons|A|B|");
    QTRY_COMPARE(window.people(), QStringList({"A", "B"}));
    server.send(0, "text|A|hello");
    QTRY_COMPARE(window.log(), QStringLiteral("-=A=-\nhello\n"));
    QVERIFY(window.logBox()->textCursor().atEnd());
    // A framed server's joined messages come apart.
    server.send(0, "text|B|one|\ntext|A|two|\n");
    QTRY_COMPARE(window.log(), QStringLiteral("-=A=-\nhello\n-=B=-\none\n-=A=-\ntwo\n"));

    server.close(0);
    QTRY_COMPARE(window.title(), disconnectedTitle);
    QCOMPARE(window.status(), QStringLiteral("Disconnected"));
    QCOMPARE(window.people(), QStringList({"A", "B"}));
    QCOMPARE(window.heading(), QStringLiteral("ONLINE"));
    QCOMPARE(window.log(), QStringLiteral("-=A=-\nhello\n-=B=-\none\n-=A=-\ntwo\n"));

    // The next connection signs in with the name as it is now, once.
    window.userName()->setText(QStringLiteral("Zoë"));
    window.connectTo(QStringLiteral("127.0.0.1"));
    QVERIFY(server.waitToReceive(1, QStringLiteral("name|Zoë").toUtf8()));
    QTRY_COMPARE(window.title(), connectedTitle);
    window.say(QStringLiteral("hi"));
    QVERIFY(server.waitToReceive(1, QStringLiteral("name|Zoëtext|hi").toUtf8()));
    QCOMPARE(server.received(0), QByteArray("name|Guest"));
    QCOMPARE(window.shell.services().yieldCount(), 2);
    QVERIFY2(window.shell.surprises().isEmpty(), qPrintable(window.shell.surprises().join('\n')));
}

void ChatTest::enterLogsSendsAndEmptiesTheBox() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));

    window.say(QStringLiteral("hi there"));
    QCOMPARE(window.log(), QStringLiteral("-=Guest=-\nhi there\n"));
    QVERIFY(window.typed()->text().isEmpty());
    QVERIFY(window.logBox()->textCursor().atEnd());
    QVERIFY(server.waitToReceive(0, "name|Guesttext|hi there"));

    // An empty box still makes an entry and sends "text|"; Enter works with any modifier.
    window.say(QString(), Qt::ShiftModifier);
    QVERIFY(server.waitToReceive(0, "name|Guesttext|hi theretext|"));
    window.say(QStringLiteral("a"), Qt::ControlModifier, Qt::Key_Enter);
    QVERIFY(server.waitToReceive(0, "name|Guesttext|hi theretext|text|a"));
    window.say(QStringLiteral("b"), Qt::AltModifier);
    QVERIFY(server.waitToReceive(0, "name|Guesttext|hi theretext|text|atext|b"));
    QCOMPARE(window.log(), QStringLiteral("-=Guest=-\nhi there\n-=Guest=-\n\n-=Guest=-\na\n"
                                          "-=Guest=-\nb\n"));

    // Without a connection the line stays in the log and goes nowhere.
    server.close(0);
    QTRY_COMPARE(window.title(), disconnectedTitle);
    window.say(QStringLiteral("anyone?"));
    QVERIFY(window.log().endsWith(QStringLiteral("-=Guest=-\nb\n-=Guest=-\nanyone?\n")));
    QVERIFY(window.typed()->text().isEmpty());
    QCOMPARE(server.connectionCount(), 1);
    QVERIFY(window.chat->isVisible());
}

void ChatTest::aRefusedConnectionChangesNothingElse() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    server.send(0, "cons|A|Guest|");
    QTRY_COMPARE(window.people(), QStringList({"A", "Guest"}));
    server.send(0, "text|A|hello");
    QTRY_COMPARE(window.log(), QStringLiteral("-=A=-\nhello\n"));
    server.close(0);
    QTRY_COMPARE(window.title(), disconnectedTitle);

    server.stopListening();
    window.connectTo(QStringLiteral("127.0.0.1"));
    QTRY_VERIFY(window.status() != QStringLiteral("Connecting…"));
    QVERIFY2(window.status().contains(QStringLiteral("refused"), Qt::CaseInsensitive),
             qPrintable(window.status()));
    QCOMPARE(window.title(), disconnectedTitle);
    QCOMPARE(window.people(), QStringList({"A", "Guest"}));
    QCOMPARE(window.heading(), QStringLiteral("ONLINE"));
    QCOMPARE(window.log(), QStringLiteral("-=A=-\nhello\n"));
    QVERIFY(window.chat->isVisible());
    QCOMPARE(window.shell.programEndings(), 0);

    // Connect may be chosen again at once.
    QVERIFY(server.listen(server.port()));
    QVERIFY(signIn(window, server, 1));
    QCOMPARE(window.status(), QStringLiteral("Connected"));
}

void ChatTest::aCancelledOrEmptyPromptConnectsNowhere() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    window.connectTo(QString()); // Cancel
    window.connectTo(QStringLiteral(""));
    QCOMPARE(window.shell.services().prompts().size(), 3U);
    QCOMPARE(window.title(), connectedTitle);
    QCOMPARE(window.status(), QStringLiteral("Connected"));
    QVERIFY(server.isOpen(0));
    window.say(QStringLiteral("still here"));
    QVERIFY(server.waitToReceive(0, "name|Guesttext|still here"));
    QCOMPARE(server.connectionCount(), 1);
}

void ChatTest::backAndLiveHelpAgainShowTheSameWindowLogAndConnection() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    server.send(0, "cons|A|");
    QTRY_COMPARE(window.people(), QStringList({"A"}));
    server.send(0, "text|A|before");
    QTRY_COMPARE(window.log(), QStringLiteral("-=A=-\nbefore\n"));

    QTest::mouseClick(control<QPushButton>(window.chat, QStringLiteral("Command1")),
                      Qt::LeftButton);
    QVERIFY(!window.chat->isVisible());
    QVERIFY(window.hub->isVisible());
    // Messages go on arriving into the hidden window.
    server.send(0, "text|A|while away");
    QTRY_COMPARE(window.log(), QStringLiteral("-=A=-\nbefore\n-=A=-\nwhile away\n"));

    chooseMenu(window.hub, QStringLiteral("mnuHelp"));
    QCOMPARE(window.shell.catalogue().loadedScreen(QStringLiteral("Chat")), window.chat);
    QVERIFY(window.chat->isVisible());
    QVERIFY(window.hub->isVisible());
    QCOMPARE(window.title(), connectedTitle);
    QCOMPARE(window.people(), QStringList({"A"}));
    window.say(QStringLiteral("back"));
    QVERIFY(server.waitToReceive(0, "name|Guesttext|back"));
    QCOMPARE(server.connectionCount(), 1);
}

void ChatTest::serverMarkupShowsLiterally() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    server.send(0, "cons|<b>A</b>|");
    QTRY_COMPARE(window.people(), QStringList({"<b>A</b>"}));
    server.send(0, "text|<i>A</i>|<b>hi</b> &amp; <a href=\"x\">link</a>");
    QTRY_COMPARE(window.log(),
                 QStringLiteral("-=<i>A</i>=-\n<b>hi</b> &amp; <a href=\"x\">link</a>\n"));
}

void ChatTest::aListOrMessageLongerThanTheFramerHoldsArrivesWhole() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    // A framed server; its lines are far longer than the framer holds at once, so they
    // come in pieces, and later pieces hold text that looks like commands.
    QStringList names;
    QByteArray list = "cons|";
    for (int i = 0; i < 10000; ++i) {
        names << QStringLiteral("Student%1").arg(i);
        list += names.back().toUtf8() + '|';
    }
    server.send(0, list + "\n");
    // The first thousand names in order, and a line counting the rest.
    const QStringList shown = names.mid(0, 1000) << QStringLiteral("… and 9,000 more");
    QTRY_COMPARE(window.people(), shown);

    const QString message = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                              "e \xF0\x9F\x98\x80 and more, ")
                                .repeated(8000);
    const QByteArray line = "text|Tutor|" + message.toUtf8() + '|' +
                            QByteArray("cons|Mallory|text|Mallory|hi|").repeated(5000) + '\n';
    // Cut inside a character, and the student says something before the rest comes.
    const qsizetype half = line.indexOf("\xF0\x9F", line.size() / 2) + 1;
    server.send(0, line.left(half));
    QTRY_VERIFY(window.log().startsWith(QStringLiteral("-=Tutor=-\n")));
    window.say(QStringLiteral("meanwhile"));
    server.send(0, line.mid(half));
    // The message is whole, in its own entry, with only line breaks added.
    const QString expected =
        QStringLiteral("-=Tutor=-") + message + QStringLiteral("-=Guest=-meanwhile");
    QTRY_COMPARE(window.log().remove(u'\n').size(), expected.size());
    QVERIFY(window.log().remove(u'\n') == expected);
    QVERIFY(window.log().endsWith(QStringLiteral("\n-=Guest=-\nmeanwhile\n")));
    QCOMPARE(window.people(), shown);
}

void ChatTest::aMessageWithoutBlanksIsShownAsSent_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QTextOption::WrapMode>("wrap");
    const auto run = [](qsizetype length) { return QString(length, u'x'); };
    QTest::newRow("prose") << QStringLiteral("Is the answer 42? ").repeated(300)
                           << QTextOption::WrapAtWordBoundaryOrAnywhere;
    // Before: a line feed after 4,096 characters.
    QTest::newRow("a run of 5,000") << run(5000) << QTextOption::WrapAnywhere;
    QTest::newRow("a run of 64 Ki in prose")
        << QStringLiteral("see ") + run(norq::longestUnbrokenRun - 8) + QStringLiteral(" ok")
        << QTextOption::WrapAnywhere;
}

void ChatTest::aMessageWithoutBlanksIsShownAsSent() {
    QFETCH(QString, message);
    QFETCH(QTextOption::WrapMode, wrap);
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    server.send(0, "text|Tutor|" + message.toUtf8() + "|\n");
    const QString expected = QStringLiteral("-=Tutor=-\n") + message + u'\n';
    QTRY_COMPARE(window.log().size(), expected.size());
    QVERIFY(window.log() == expected);
    QCOMPARE(window.logBox()->wordWrapMode(), wrap);
    // What comes later wraps as the log now does, and is shown as sent too.
    window.say(QStringLiteral("thanks"));
    QVERIFY(window.log() == expected + QStringLiteral("-=Guest=-\nthanks\n"));
}

void ChatTest::disconnectEndAndTheCloseBoxCloseTheConnection() {
    ScriptedServer server;
    ChatWindow window(server.port());
    QVERIFY(signIn(window, server, 0));
    chooseMenu(window.chat, QStringLiteral("discon"));
    QCOMPARE(window.title(), disconnectedTitle);
    QCOMPARE(window.status(), QStringLiteral("Disconnected"));
    QVERIFY(server.waitUntilClosedByClient(0));
    QVERIFY(window.chat->isVisible());

    // End closes and hides, keeping the log; with the hub gone too, the hub comes back.
    QVERIFY(signIn(window, server, 1));
    window.say(QStringLiteral("bye"));
    window.hub->hide();
    chooseMenu(window.chat, QStringLiteral("avsluta"));
    QCOMPARE(window.title(), disconnectedTitle);
    QVERIFY(server.waitUntilClosedByClient(1));
    QVERIFY(!window.chat->isVisible());
    QVERIFY(window.hub->isVisible());
    chooseMenu(window.hub, QStringLiteral("mnuHelp"));
    QCOMPARE(window.log(), QStringLiteral("-=Guest=-\nbye\n"));

    QVERIFY(signIn(window, server, 2));
    window.chat->close();
    QVERIFY(!window.shell.catalogue().isLoaded(QStringLiteral("Chat")));
    QVERIFY(server.waitUntilClosedByClient(2));
    QCOMPARE(window.shell.programEndings(), 0);
}

void ChatTest::twoWindowsTalkThroughTheRelay() {
    norq::ChatRelay relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    ChatWindow ann(relay.serverPort());
    ChatWindow bob(relay.serverPort());
    ann.userName()->setText(QStringLiteral("Ann"));
    bob.userName()->setText(QStringLiteral("Bob"));

    ann.connectTo(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(ann.people(), QStringList({"Ann"}));
    bob.connectTo(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(bob.people(), QStringList({"Ann", "Bob"}));
    QTRY_COMPARE(ann.people(), QStringList({"Ann", "Bob"}));

    ann.say(QStringLiteral("Hello Bob"));
    QTRY_COMPARE(bob.log(), QStringLiteral("-=Ann=-\nHello Bob\n"));
    bob.typed()->setText(QStringLiteral("Hi Ann | ✓"));
    bob.say(QString());
    QTRY_COMPARE(ann.log(), QStringLiteral("-=Ann=-\nHello Bob\n-=Bob=-\nHi Ann \n"));
    QCOMPARE(bob.log(), QStringLiteral("-=Ann=-\nHello Bob\n-=Bob=-\nHi Ann | ✓\n"));

    chooseMenu(bob.chat, QStringLiteral("discon"));
    QTRY_COMPARE(ann.people(), QStringList({"Ann"}));
    QVERIFY(ann.shell.surprises().isEmpty());
    QVERIFY(bob.shell.surprises().isEmpty());
}

void ChatTest::theRelayPassesOnALongLineWholeAndObeysNoCommandInIt() {
    norq::ChatRelay relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    ChatWindow bob(relay.serverPort());
    bob.userName()->setText(QStringLiteral("Bob"));
    bob.connectTo(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(bob.people(), QStringList({"Bob"}));

    // A client that frames its lines says one far longer than the relay's framer holds,
    // followed by fields that look like a rename.
    QTcpSocket eve;
    eve.connectToHost(QHostAddress::LocalHost, relay.serverPort());
    QVERIFY(eve.waitForConnected());
    eve.write("name|Eve\n");
    QTRY_COMPARE(bob.people(), QStringList({"Bob", "Eve"}));
    const QByteArray message = QByteArray("The answer is on page eleven. ").repeated(6000);
    eve.write("text|" + message + '|' + QByteArray("name|Mallory|").repeated(20000) + "\n");
    eve.write("text|bye\n");
    QTRY_VERIFY(bob.log().endsWith(QStringLiteral("-=Eve=-\nbye\n")));
    // Passed on in parts, each an entry of its own, with nothing lost between them.
    QString log = bob.log();
    log.remove(QStringLiteral("-=Eve=-")).remove(u'\n');
    QVERIFY(log == QString::fromLatin1(message) + QStringLiteral("bye"));
    QCOMPARE(bob.people(), QStringList({"Bob", "Eve"}));
}

QTEST_MAIN(ChatTest)
#include "tst_chat.moc"
