#include "wrappingbutton.h"

#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace norq {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect textArea =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(4, 0, -4, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, text());

    // Styles differ in how plainly they mark a focused button, and in a long list of them
    // the focused one must be found at a glance: a frame in the highlight colour inside the
    // button's edge.
    if (hasFocus()) {
        constexpr int frameWidth = 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), frameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1));
    }
}

} // namespace norq
