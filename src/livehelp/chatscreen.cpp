#include "chatscreen.h"

#include "platform/runtimeservices.h"
#include "shell/boundedparagraphs.h"
#include "shell/screencatalogue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {
namespace {

const QString disconnectedWord = QStringLiteral("Disconnected");
const QString connectedWord = QStringLiteral("Connected");
const QString hubForm = QStringLiteral("frmHomeworkMain");
// Marks the first line of each log entry, so the oldest can be found and taken out whole.
constexpr int entryStart = 1;
const QString cutMark = QStringLiteral(" [… the rest of this message is too long to show]");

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

QString shownName(const QString& name) {
    if (name.size() <= ChatScreen::longestNameShown)
        return name;
    qsizetype cut = ChatScreen::longestNameShown;
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut) + u'…';
}

// Inserts `text` at `at` in `log`, in paragraphs the log lays out quickly however long it
// is. The first run without a blank too long to wrap at word boundaries quickly makes the
// log wrap anywhere from then on, so that runs are shown whole, as they were sent.
void insertBounded(QPlainTextEdit* log, QTextCursor& at, const QString& text) {
    const QString paragraph = at.block().text().left(at.positionInBlock());
    if (log->wordWrapMode() != QTextOption::WrapAnywhere &&
        wrapToShow(text, paragraph) == LineWrap::Anywhere)
        log->setWordWrapMode(QTextOption::WrapAnywhere);
    const LineWrap wrap = log->wordWrapMode() == QTextOption::WrapAnywhere
                              ? LineWrap::Anywhere
                              : LineWrap::AtWordBoundaries;
    at.insertText(withBoundedParagraphs(text, paragraph, wrap));
}

} // namespace

ChatScreen::ChatScreen(ScreenCatalogue& catalogue, std::uint16_t serverPort)
    : Screen(QStringLiteral("Chat"), catalogue)
    , m_session(new ChatSession(
          serverPort, [&services = services()] { services.yieldToPendingEvents(); }, this)) {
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
                                            QStringLiteral("&Back To Main"), hubForm);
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
    preferOpeningSize({700, 500});

    setTabOrder(m_typed, m_userName);
    setTabOrder(m_userName, m_log);
    setTabOrder(m_log, m_people);
    setTabOrder(m_people, back);
    m_typed->setFocus();

    buildMenu();
    followSession();
    showState(ChatSession::State::Disconnected);
}

void ChatScreen::buildMenu() {
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("con"), QStringLiteral("Connect"),
               [this] { connectToServer(); });
    addCommand(file, QStringLiteral("discon"), QStringLiteral("Disconnect"),
               [this] { m_session->close(); });
    file->addSeparator()->setObjectName(QStringLiteral("break1"));
    addCommand(file, QStringLiteral("avsluta"), QStringLiteral("End"), [this] { endSession(); });
}

void ChatScreen::followSession() {
    m_session->setUserName(m_userName->text());
    connect(m_userName, &QLineEdit::textChanged, m_session, &ChatSession::setUserName);
    connect(m_session, &ChatSession::stateChanged, this,
            qOverload<ChatSession::State>(&ChatScreen::showState));
    connect(m_session, &ChatSession::failed, this,
            [this](const QString& reason) { showState(disconnectedWord, reason); });
    connect(m_session, &ChatSession::signedIn, this,
            [this] { m_listHeading->setText(QStringLiteral("ONLINE")); });
    connect(m_session, &ChatSession::peopleListed, this, &ChatScreen::showPeople);
    connect(m_session, &ChatSession::morePeopleListed, this, &ChatScreen::showMorePeople);
    connect(m_session, &ChatSession::messageReceived, this,
            [this](const QString& sender, const QString& message) {
                m_serverMessageLine = appendLogEntry(sender, message);
            });
    connect(m_session, &ChatSession::messageContinued, this, &ChatScreen::continueServerMessage);
}

void ChatScreen::connectToServer() {
    const QString host =
        services().inputPrompt(this, QStringLiteral("Please write IP or HostName."),
                               QStringLiteral("Connect"), QStringLiteral("LocalHost"));
    // Cancel (or an empty answer) leaves whatever connection there is alone.
    if (host.isEmpty())
        return;
    m_session->connectTo(host);
}

void ChatScreen::endSession() {
    m_session->close();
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

void ChatScreen::showPeople(const QStringList& names) {
    m_people->clear();
    m_morePeople = nullptr;
    m_peopleListed = 0;
    showMorePeople(names);
}

void ChatScreen::showMorePeople(const QStringList& names) {
    const qsizetype room = std::max(qsizetype{0}, maximumPeopleShown - m_peopleListed);
    for (const QString& name : names.mid(0, room))
        m_people->addItem(shownName(name));
    m_peopleListed += names.size();
    if (m_peopleListed <= maximumPeopleShown)
        return;
    if (!m_morePeople) {
        // A line about the list, not a name: it cannot be chosen.
        m_morePeople = new QListWidgetItem(m_people);
        m_morePeople->setFlags(Qt::NoItemFlags);
    }
    m_morePeople->setText(
        QStringLiteral("… and %1 more")
            .arg(QLocale(QLocale::English).toString(m_peopleListed - maximumPeopleShown)));
}

void ChatScreen::continueServerMessage(const QString& more) {
    if (m_serverMessageLine.isNull())
        return;
    QTextCursor end = m_serverMessageLine;
    end.movePosition(QTextCursor::EndOfBlock);
    insertBounded(m_log, end, more);
    m_serverMessageLine = QTextCursor(end.block());
    keepLogBounded();
    if (!m_serverMessageLine.isNull() && logIsOverBudget()) {
        // Only this message is left, and it has outgrown the log.
        end.insertText(cutMark);
        m_serverMessageLine = QTextCursor();
    }
    m_log->ensureCursorVisible();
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
    m_session->say(line);
    m_typed->clear();
}

QTextCursor ChatScreen::appendLogEntry(const QString& sender, const QString& message) {
    // Inserted at the end, never by setting the whole text again, so an entry costs the
    // same however long the log has grown. Plain text only: markup from a server shows as
    // it was typed. Each CR LF becomes one line break of the box. A huge message is shown
    // in paragraphs the box can lay out without holding the window still.
    QTextCursor end(m_log->document());
    end.movePosition(QTextCursor::End);
    const int start = end.position();
    insertBounded(m_log, end,
                  QStringLiteral("-=") + sender + QStringLiteral("=-\r\n") + message +
                      QStringLiteral("\r\n"));
    m_log->document()->findBlock(start).setUserState(entryStart);
    ++m_logEntries;
    keepLogBounded();
    m_log->setTextCursor(end);
    m_log->ensureCursorVisible();
    // The start of the entry's last line, whose end is where more of the message goes. Not
    // a cursor at that end: placing one there makes the box shape the line's text and keep
    // it, which for every entry of a full log comes to tens of megabytes.
    return QTextCursor(end.block().previous());
}

bool ChatScreen::logIsOverBudget() const {
    const QTextDocument* log = m_log->document();
    return m_logEntries > maximumLogEntries ||
           log->characterCount() + lineWeight * log->blockCount() > logCharacterBudget;
}

void ChatScreen::keepLogBounded() {
    while (logIsOverBudget() && dropOldestEntry()) {
    }
}

// Takes out everything before the second entry: the oldest entry, and whatever the student
// may have typed above it. False when fewer than two entries are left. The student may
// have deleted entries by hand: then the count is set right when the log has fewer than
// two, and until then the log keeps fewer entries than it could, never more.
bool ChatScreen::dropOldestEntry() {
    QTextBlock second = m_log->document()->firstBlock();
    int starts = 0;
    for (; second.isValid(); second = second.next()) {
        if (second.userState() == entryStart && ++starts == 2)
            break;
    }
    if (!second.isValid()) {
        m_logEntries = starts;
        return false;
    }
    if (!m_serverMessageLine.isNull() && m_serverMessageLine.position() < second.position())
        m_serverMessageLine = QTextCursor();
    QTextCursor oldest(m_log->document());
    oldest.setPosition(second.position(), QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
    --m_logEntries;
    return true;
}

void ChatScreen::showState(ChatSession::State state) {
    switch (state) {
    case ChatSession::State::Disconnected:
        showState(disconnectedWord, disconnectedWord);
        return;
    case ChatSession::State::Connecting:
        // Until the connection is made the title still says Disconnected.
        showState(disconnectedWord, QStringLiteral("Connecting…"));
        return;
    case ChatSession::State::Connected:
        showState(connectedWord, connectedWord);
        return;
    }
}

void ChatScreen::showState(const QString& titleWord, const QString& status) {
    setWindowTitle(QStringLiteral("Norq Sentrik - Live Help [%1]").arg(titleWord));
    m_status->setText(status);
}

void ChatScreen::aboutToUnload() {
    m_session->abandon();
}

} // namespace norq
