#include "wrappingbutton.h"

#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace norq {
namespace {

constexpr int frameWidth = 2;
// The focus frame's outer edge; the caption keeps clear of it.
constexpr int frameClearance = WrappingButton::focusInset + frameWidth;
constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

QRect captionAreaIn(const QWidget& button, const QStyleOptionButton& option) {
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect clear =
        option.rect.adjusted(frameClearance, frameClearance, -frameClearance, -frameClearance);
    return contents.adjusted(4, 0, -4, 0).intersected(clear);
}

} // namespace

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect WrappingButton::captionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return captionAreaIn(*this, option);
}

int WrappingButton::heightForWidth(int width) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Tall enough that the margins around the caption are the style's own.
    constexpr int roomy = 1000;
    option.rect = QRect(0, 0, width, roomy);
    const QRect area = captionAreaIn(*this, option);
    const QRect caption =
        fontMetrics().boundingRect(QRect(0, 0, area.width(), roomy), captionFlags, text());
    return caption.height() + roomy - area.height();
}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionAreaIn(*this, option), captionFlags, text());

    // Styles differ in how plainly they mark a focused button, and in a long list of them
    // the focused one must be found at a glance: a frame in the highlight colour inside the
    // button's edge.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), frameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1));
    }
}

} // namespace norq
