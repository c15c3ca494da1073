#include "elementbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace norq {

ElementButton::ElementButton(const QString& name, const QString& caption, QColor colour,
                             QWidget* parent)
    : QAbstractButton(parent)
    , m_colour(colour) {
    setObjectName(name);
    setText(caption);
    setFocusPolicy(caption.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

QSize ElementButton::sizeHint() const {
    const int side = 36;
    if (text().size() <= 3)
        return {side, side};
    return {fontMetrics().horizontalAdvance(text()) + 16, 26};
}

void ElementButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    QColor fill = m_colour;
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse() && !text().isEmpty())
        fill = fill.lighter(108);
    // The border as two plain fills: stroking a rectangle costs several times as much, and
    // the table paints a hundred and more of these whenever it comes back into view.
    painter.fillRect(rect(), QColor(60, 60, 60));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill);
    painter.setPen(Qt::black);
    if (m_caption.text() != text() || m_caption.textWidth() != box.width()) {
        m_caption.setText(text());
        m_caption.setTextFormat(Qt::PlainText);
        m_caption.setTextWidth(box.width());
        m_caption.setTextOption(QTextOption(Qt::AlignHCenter));
        m_caption.prepare(painter.transform(), font());
    }
    const QSizeF caption = m_caption.size();
    painter.drawStaticText(QPointF(box.left(), box.top() + (box.height() - caption.height()) / 2),
                           m_caption);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 2));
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace norq
