#include "chatscreen.h"

#include "livehelp/wireformat.h"
#include "platform/runtimeservices.h"
#include "shell/boundedparagraphs.h"
#include "shell/screencatalogue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {
namespace {

const QString disconnectedWord = QStringLiteral("Disconnected");
const QString connectedWord = QStringLiteral("Connected");
const QString hubForm = QStringLiteral("frmHomeworkMain");

QLabel* colouredLabel(const QString& name, const QString& text, const QColor& background,
                      QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->setMargin(4);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    return label;
}

// A captioned frame holding one control, which takes the caption as its accessible name.
QGroupBox* framed(const QString& name, const QString& caption, QWidget* content, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(content);
    content->setParent(frame);
    content->setAccessibleName(caption);
    return frame;
}

QString fromWire(const std::string& text) {
    return QString::fromStdString(text);
}

// Inserts `text` at `at`, in paragraphs the log lays out quickly however long it is.
void insertBounded(QTextCursor& at, const QString& text) {
    const QString paragraph = at.block().text().left(at.positionInBlock());
    at.insertText(withBoundedParagraphs(text, paragraph));
}

} // namespace

ChatScreen::ChatScreen(ScreenCatalogue& catalogue, std::uint16_t serverPort)
    : Screen(QStringLiteral("Chat"), catalogue)
    , m_serverPort(serverPort)
    , m_socket(new QTcpSocket(this)) {
    m_socket->setObjectName(QStringLiteral("sock"));

    auto* frameChat = new QFrame(this);
    frameChat->setObjectName(QStringLiteral("frameChat"));
    auto* grid = new QGridLayout(frameChat);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(12);

    m_log = new QPlainTextEdit;
    m_log->setObjectName(QStringLiteral("txtChat"));
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines from the server arrive between the student's own edits; undoing an edit must
    // never take a received line away.
    m_log->setUndoRedoEnabled(false);
    m_log->setTabChangesFocus(true); // a tab in the log helps nobody; Tab leaves the box
    grid->addWidget(
        framed(QStringLiteral("Frame1"), QStringLiteral("Message Session"), m_log, frameChat), 0, 0,
        3, 1);

    m_typed = new QLineEdit;
    m_typed->setObjectName(QStringLiteral("txtOut"));
    m_typed->installEventFilter(this);
    grid->addWidget(
        framed(QStringLiteral("frameOut"), QStringLiteral("Write text"), m_typed, frameChat), 3, 0);

    m_userName = new QLineEdit(QStringLiteral("Guest"));
    m_userName->setObjectName(QStringLiteral("txtName"));
    grid->addWidget(framed(QStringLiteral("frameName"),
                           QStringLiteral("Type In Your UserName For The Chat Session"), m_userName,
                           frameChat),
                    4, 0);

    m_listHeading = colouredLabel(QStringLiteral("Label1"), QStringLiteral("People Online"),
                                  QColor(0, 0, 128), frameChat);
    grid->addWidget(m_listHeading, 0, 1);
    m_people = new QListWidget(frameChat);
    m_people->setObjectName(QStringLiteral("List"));
    m_people->setAccessibleName(QStringLiteral("People Online"));
    grid->addWidget(m_people, 1, 1, 2, 1);

    m_status =
        colouredLabel(QStringLiteral("Label3"), disconnectedWord, QColor(0, 0, 128), frameChat);
    m_status->setWordWrap(true);
    // The socket's error text may quote the host the student typed.
    m_status->setTextFormat(Qt::PlainText);
    auto* statusFrame =
        framed(QStringLiteral("Frame2"), QStringLiteral("Connection Status"), m_status, frameChat);
    grid->addWidget(statusFrame, 3, 1);

    QPushButton* back = addNavigationButton(frameChat, QStringLiteral("Command1"),
                                            QStringLiteral("Back To Main"), hubForm);
    back->setMinimumWidth(140);
    grid->addWidget(back, 4, 1, Qt::AlignCenter);

    auto* version =
        colouredLabel(QStringLiteral("Label2"), QStringLiteral("Chat Client Version 1.1"),
                      QColor(0, 0, 255), frameChat);
    version->setAlignment(Qt::AlignCenter);
    grid->addWidget(version, 5, 0, 1, 2);

    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    setCentralWidget(frameChat);
    resize(700, 500);

    setTabOrder(m_typed, m_userName);
    setTabOrder(m_userName, m_log);
    setTabOrder(m_log, m_people);
    setTabOrder(m_people, back);
    m_typed->setFocus();

    buildMenu();
    connect(m_socket, &QTcpSocket::connected, this, &ChatScreen::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &ChatScreen::onServerClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &ChatScreen::onSocketError);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { takeArrival(m_socket->readAll()); });
    showState(disconnectedWord, disconnectedWord);
}

ChatScreen::~ChatScreen() {
    // The socket is a child and outlives this part of the window; the signals its closing
    // sends must not reach a half-destroyed screen.
    m_socket->disconnect(this);
}

void ChatScreen::buildMenu() {
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("con"), QStringLiteral("Connect"),
               [this] { connectToServer(); });
    addCommand(file, QStringLiteral("discon"), QStringLiteral("Disconnect"), [this] {
        closeConnection();
        showState(disconnectedWord, disconnectedWord);
    });
    file->addSeparator()->setObjectName(QStringLiteral("break1"));
    addCommand(file, QStringLiteral("avsluta"), QStringLiteral("End"), [this] { endSession(); });
}

void ChatScreen::connectToServer() {
    const QString host =
        services().inputPrompt(this, QStringLiteral("Please write IP or HostName."),
                               QStringLiteral("Connect"), QStringLiteral("LocalHost"));
    // Cancel (or an empty answer) leaves whatever connection there is alone.
    if (host.isEmpty())
        return;
    closeConnection();
    ++m_attempt;
    m_framer.reset();
    m_socket->connectToHost(host, m_serverPort);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        showState(disconnectedWord, QStringLiteral("Connecting…"));
}

void ChatScreen::closeConnection() {
    // Hand what is still queued to the system before the socket closes, and close at once
    // so that a new connection can start right away.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
    m_socket->abort();
}

void ChatScreen::endSession() {
    closeConnection();
    showState(disconnectedWord, disconnectedWord);
    // Live Help opens beside the hub; should it be the last window left, the hub comes
    // back, so the program never runs on with no window to close.
    const QStringList loaded = catalogue().loadedForms();
    const bool othersVisible =
        std::any_of(loaded.cbegin(), loaded.cend(), [this](const QString& f) {
            return f != formName() && catalogue().loadedScreen(f)->isVisible();
        });
    if (!othersVisible)
        catalogue().show(hubForm);
    catalogue().hide(formName());
}

void ChatScreen::onConnected() {
    showState(connectedWord, connectedWord);
    const int attempt = m_attempt;
    const QPointer<ChatScreen> self(this);
    services().yieldToPendingEvents();
    if (!self || attempt != m_attempt || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    send(wire::encodeName(m_userName->text().toStdString()));
    m_listHeading->setText(QStringLiteral("ONLINE"));
}

void ChatScreen::onServerClosed() {
    for (const wire::Piece& piece : m_framer.takeEnd())
        act(m_decoder.take(piece));
    showState(disconnectedWord, disconnectedWord);
}

void ChatScreen::onSocketError() {
    // The server closing is reported by onServerClosed, in the same words as a Disconnect.
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        showState(disconnectedWord, m_socket->errorString());
}

void ChatScreen::takeArrival(const QByteArray& data) {
    for (const wire::Piece& piece :
         m_framer.takeArrival(std::string_view(data.constData(), std::size_t(data.size()))))
        act(m_decoder.take(piece));
}

void ChatScreen::act(const wire::Received& received) {
    if (const auto* cons = std::get_if<wire::Cons>(&received)) {
        m_people->clear();
        for (const std::string& name : cons->names)
            m_people->addItem(fromWire(name));
    } else if (const auto* more = std::get_if<wire::MoreNames>(&received)) {
        for (const std::string& name : more->names)
            m_people->addItem(fromWire(name));
    } else if (const auto* text = std::get_if<wire::Text>(&received)) {
        m_serverMessageEnd = appendLogEntry(fromWire(text->sender), fromWire(text->message));
    } else if (const auto* rest = std::get_if<wire::MoreText>(&received)) {
        insertBounded(m_serverMessageEnd, fromWire(rest->message));
        m_log->ensureCursorVisible();
    }
}

bool ChatScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_typed && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter sends whatever modifier keys are held down with it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sendTypedLine();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void ChatScreen::sendTypedLine() {
    const QString line = m_typed->text();
    appendLogEntry(m_userName->text(), line);
    // Without a connection the line stays in the log only.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        send(wire::encodeText(line.toStdString()));
    m_typed->clear();
}

void ChatScreen::send(const std::string& message) {
    m_socket->write(message.data(), qint64(message.size()));
}

QTextCursor ChatScreen::appendLogEntry(const QString& sender, const QString& message) {
    // Inserted at the end, never by setting the whole text again, so an entry costs the
    // same however long the log has grown. Plain text only: markup from a server shows as
    // it was typed. Each CR LF becomes one line break of the box. A huge message is shown
    // in paragraphs the box can lay out without holding the window still.
    QTextCursor end(m_log->document());
    end.movePosition(QTextCursor::End);
    insertBounded(end, QStringLiteral("-=") + sender + QStringLiteral("=-\r\n") + message +
                           QStringLiteral("\r\n"));
    m_log->setTextCursor(end);
    m_log->ensureCursorVisible();
    // Before the line break that ends the entry: text inserted there stays in the entry.
    end.movePosition(QTextCursor::PreviousCharacter);
    return end;
}

void ChatScreen::showState(const QString& titleWord, const QString& status) {
    setWindowTitle(QStringLiteral("Norq Sentrik - Live Help [%1]").arg(titleWord));
    m_status->setText(status);
}

void ChatScreen::aboutToUnload() {
    m_socket->disconnect(this);
    m_socket->abort();
}

} // namespace norq
