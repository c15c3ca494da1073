#include "shell/findbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace norq {
namespace {

// A one-letter search in a document of many megabytes finds hundreds of thousands of
// matches, and the box would lay out every highlighted one; the matches around the
// current one are the ones on screen, so those are highlighted.
constexpr qsizetype highlightedAtMost = 5000;

// Dark text on both colours, so a match reads on a light or a dark desktop alike.
const QColor matchColour(255, 235, 59);
const QColor currentColour(255, 152, 0);

QTextEdit::ExtraSelection highlight(QTextDocument* document, qsizetype start, qsizetype length,
                                    const QColor& colour) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document);
    selection.cursor.setPosition(int(start));
    selection.cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    selection.format.setBackground(colour);
    selection.format.setForeground(Qt::black);
    return selection;
}

// Tool buttons: as narrow as their captions, so the find box keeps the room.
QToolButton* makeBarButton(const QString& name, const QString& caption, const QString& keys,
                           QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setObjectName(name);
    button->setAccessibleDescription(keys);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(caption, keys));
    return button;
}

} // namespace

FindBar::FindBar(QPlainTextEdit* box, QWidget* parent)
    : QWidget(parent)
    , m_box(box) {
    setObjectName(QStringLiteral("fraFind"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* caption = new QLabel(QStringLiteral("Find:"), this);
    caption->setObjectName(QStringLiteral("lblFind"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFind"));
    m_find->setAccessibleName(QStringLiteral("Find in the text"));
    m_find->setAccessibleDescription(
        QStringLiteral("Enter finds the next match, Shift+Enter the previous, Escape closes"));
    caption->setBuddy(m_find);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblFindCount"));
    m_count->setAccessibleName(QStringLiteral("Matches"));
    // Wide enough for the longer counts, so the bar does not shift as the count changes.
    m_count->setMinimumWidth(
        std::max(m_count->fontMetrics().horizontalAdvance(QStringLiteral("No matches")),
                 m_count->fontMetrics().horizontalAdvance(QStringLiteral("0000 of 0000"))));
    m_find->setMinimumWidth(m_find->fontMetrics().averageCharWidth() * 16);

    QToolButton* previous =
        makeBarButton(QStringLiteral("cmdFindPrevious"), QStringLiteral("Previous"),
                      QStringLiteral("Shift+Enter"), this);
    QToolButton* next = makeBarButton(QStringLiteral("cmdFindNext"), QStringLiteral("Next"),
                                      QStringLiteral("Enter"), this);
    QToolButton* close = makeBarButton(QStringLiteral("cmdFindClose"), QStringLiteral("Close"),
                                       QStringLiteral("Escape"), this);
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(close, &QToolButton::clicked, this, &FindBar::dismiss);

    layout->addWidget(caption);
    layout->addWidget(m_find, 1);
    layout->addWidget(m_count);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(close);

    connect(m_find, &QLineEdit::textChanged, this, &FindBar::search);
    connect(m_box->document(), &QTextDocument::contentsChanged, this, &FindBar::textChanged);
    hide();
}

void FindBar::open() {
    const QTextCursor cursor = m_box->textCursor();
    if (cursor.hasSelection()) {
        const QString selected = cursor.selectedText();
        if (!selected.contains(QChar::ParagraphSeparator) &&
            !selected.contains(QChar::LineSeparator))
            m_find->setText(selected);
    }
    show();
    m_find->setFocus(Qt::ShortcutFocusReason);
    m_find->selectAll();
    search();
}

void FindBar::dismiss() {
    hide();
    m_box->setExtraSelections({});
    m_box->setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext() {
    step(true);
}

void FindBar::findPrevious() {
    step(false);
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only from the find box: on one of the bar's buttons Return goes on to the window,
        // which presses that button.
        if (!m_find->hasFocus())
            break;
        step(!(event->modifiers() & Qt::ShiftModifier));
        return;
    case Qt::Key_Escape:
        dismiss();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void FindBar::search() {
    findMatches();
    m_current = -1;
    if (!m_matches.isEmpty()) {
        // Typing on from a match keeps it while it still matches.
        const qsizetype from = m_box->textCursor().selectionStart();
        const auto at = std::lower_bound(m_matches.cbegin(), m_matches.cend(), from);
        select(at == m_matches.cend() ? 0 : at - m_matches.cbegin());
        return;
    }
    showMatches();
}

void FindBar::textChanged() {
    m_plainIsStale = true;
    if (isHidden()) {
        m_matches.clear();
        m_current = -1;
        return;
    }
    findMatches();
    const QTextCursor cursor = m_box->textCursor();
    const qsizetype length = m_find->text().size();
    const auto at =
        std::lower_bound(m_matches.cbegin(), m_matches.cend(), qsizetype{cursor.selectionStart()});
    const bool onMatch = at != m_matches.cend() && *at == cursor.selectionStart() &&
                         cursor.selectionEnd() == *at + length;
    m_current = onMatch ? at - m_matches.cbegin() : -1;
    showMatches();
}

void FindBar::findMatches() {
    m_matches.clear();
    const QString needle = m_find->text();
    if (needle.isEmpty())
        return;
    const QString& text = plainText();
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(needle, at + needle.size(), Qt::CaseInsensitive))
        m_matches.append(at);
}

void FindBar::step(bool forward) {
    const qsizetype count = m_matches.size();
    if (count == 0)
        return;
    if (m_current >= 0) {
        select((m_current + (forward ? 1 : count - 1)) % count);
        return;
    }
    // No match is selected (the text changed under it): go on from the cursor.
    const qsizetype from = m_box->textCursor().position();
    const auto after = std::lower_bound(m_matches.cbegin(), m_matches.cend(), from);
    const qsizetype index = after - m_matches.cbegin();
    if (forward)
        select(index == count ? 0 : index);
    else
        select(index == 0 ? count - 1 : index - 1);
}

void FindBar::select(qsizetype index) {
    m_current = index;
    QTextCursor cursor(m_box->document());
    cursor.setPosition(int(m_matches[index]));
    cursor.setPosition(int(m_matches[index] + m_find->text().size()), QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);
    showMatches();
}

void FindBar::showMatches() {
    const qsizetype count = m_matches.size();
    const qsizetype length = m_find->text().size();
    QList<QTextEdit::ExtraSelection> highlights;
    const qsizetype first =
        std::clamp(std::max<qsizetype>(m_current, 0) - highlightedAtMost / 2, qsizetype{0},
                   std::max<qsizetype>(count - highlightedAtMost, 0));
    const qsizetype last = std::min(count, first + highlightedAtMost);
    highlights.reserve(last - first);
    for (qsizetype index = first; index < last; ++index)
        highlights.append(highlight(m_box->document(), m_matches[index], length,
                                    index == m_current ? currentColour : matchColour));
    m_box->setExtraSelections(highlights);

    if (length == 0)
        m_count->clear();
    else if (count == 0)
        m_count->setText(QStringLiteral("No matches"));
    else if (m_current < 0)
        m_count->setText(count == 1 ? QStringLiteral("1 match")
                                    : QStringLiteral("%1 matches").arg(count));
    else
        m_count->setText(QStringLiteral("%1 of %2").arg(m_current + 1).arg(count));
}

const QString& FindBar::plainText() {
    if (m_plainIsStale) {
        m_plain = m_box->document()->toPlainText();
        m_plainIsStale = false;
    }
    return m_plain;
}

} // namespace norq
