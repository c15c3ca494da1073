#include "shell/copyableline.h"

#include "shell/richclipboard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace norq {
namespace {

// Room for the focus frame around the labels.
constexpr int frameRoom = 2;

QString pieceHtml(const QLabel* piece) {
    QString html = piece->text().toHtmlEscaped();
    if (piece->font().italic())
        html = QStringLiteral("<i>%1</i>").arg(html);
    if (piece->font().underline())
        html = QStringLiteral("<u>%1</u>").arg(html);
    return html;
}

} // namespace

CopyableLine::CopyableLine(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(frameRoom, frameRoom, frameRoom, frameRoom);
    m_layout->setSpacing(0);

    auto* copyLine = new QAction(QStringLiteral("Copy line"), this);
    copyLine->setObjectName(QStringLiteral("mnuCopyLine"));
    copyLine->setShortcut(QKeySequence::Copy);
    copyLine->setShortcutContext(Qt::WidgetShortcut);
    connect(copyLine, &QAction::triggered, this, &CopyableLine::copy);
    addAction(copyLine);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setAccessibleDescription(QStringLiteral("Ctrl+C copies the line"));
}

void CopyableLine::addPiece(QLabel* piece) {
    m_pieces.append(piece);
    m_layout->addWidget(piece);
    setAccessibleName(plainText());
}

QString CopyableLine::plainText() const {
    QString text;
    for (const QLabel* piece : m_pieces)
        text += piece->text();
    return text;
}

QString CopyableLine::html() const {
    QString html;
    for (const QLabel* piece : m_pieces)
        html += pieceHtml(piece);
    // The blanks at the pieces' edges are the only spacing between them, and two in a row
    // must stay two.
    return QStringLiteral("<span style=\"white-space: pre-wrap\">%1</span>").arg(html);
}

void CopyableLine::copy() const {
    copyRichText(plainText(), html());
}

void CopyableLine::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void CopyableLine::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CopyableLine::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace norq
