#include "elementbutton.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace norq {

ElementButton::ElementButton(const QString& name, const QString& caption, QColor colour,
                             QWidget* parent)
    : QAbstractButton(parent)
    , m_colour(colour) {
    setObjectName(name);
    setText(caption);
    setFocusPolicy(caption.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

namespace {

// Sizes at the default font; a larger font grows the buttons from its metrics.
constexpr int smallestSide = 36;
constexpr int smallestLegendHeight = 26;
// Room around the caption for the frame, the search mark and the focus ring.
constexpr int captionMargin = 4;
constexpr int legendMargin = 8;

} // namespace

QSize ElementButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text());
    if (text().size() <= 3) {
        const int side = std::max(
            {smallestSide, textWidth + 2 * captionMargin, metrics.height() + 2 * captionMargin});
        return {side, side};
    }
    return {textWidth + 2 * legendMargin,
            std::max(smallestLegendHeight, metrics.height() + 2 * captionMargin)};
}

void ElementButton::setMarked(bool marked) {
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void ElementButton::paintEvent(QPaintEvent* /*event*/) {
    m_drawing.paint(*this, Look{.button = ButtonLook::of(*this), .marked = m_marked},
                    [this](QPainter& painter) { draw(painter); });
}

void ElementButton::draw(QPainter& painter) const {
    const QRect box = rect().adjusted(0, 0, -1, -1);
    QColor fill = m_colour;
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse() && !text().isEmpty())
        fill = fill.lighter(108);
    painter.setPen(m_marked ? QPen(QColor(0, 0, 160), 3) : QPen(QColor(60, 60, 60)));
    painter.setBrush(fill);
    painter.drawRect(m_marked ? box.adjusted(1, 1, -1, -1) : box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(2, 2, -1, -1));
    }
}

void ElementButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit arrowPressed(Qt::Key(event->key()));
        return;
    default:
        // Space presses the button, and Return goes on to the window, which presses it;
        // letters and digits search.
        const bool plain =
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (const QString text = event->text();
            plain && !text.isEmpty() && text.at(0).isLetterOrNumber()) {
            emit textTyped(text);
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace norq
