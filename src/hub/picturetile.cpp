#include "hub/picturetile.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace norq {
namespace {

// How much lighter than the tile's colour the top of its bar is, and how much lighter the
// whole bar grows under the mouse (percent).
constexpr int topLighter = 112;
constexpr int hoverLighter = 105;

} // namespace

PictureTile::PictureTile(const QString& name, const QString& caption, QColor colour,
                         QWidget* parent)
    : QAbstractButton(parent)
    , m_colour(colour) {
    setObjectName(name);
    setText(caption);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PictureTile::sizeHint() const {
    return {320, 58};
}

PictureTile::Fill PictureTile::fill(bool down, bool hovered) const {
    Fill colours{.top = m_colour.lighter(down ? 100 : topLighter),
                 .bottom = m_colour.darker(down ? 125 : 108)};
    if (hovered && !down) {
        colours.top = colours.top.lighter(hoverLighter);
        colours.bottom = colours.bottom.lighter(hoverLighter);
    }
    return colours;
}

QColor PictureTile::lightestFill() const {
    return fill(false, true).top;
}

void PictureTile::paintEvent(QPaintEvent* /*event*/) {
    // Gradients and large letters take a while to draw, and the hub repaints all six tiles
    // whenever it comes back into view.
    m_drawing.paint(*this, ButtonLook::of(*this), [this](QPainter& painter) { draw(painter); });
}

void PictureTile::draw(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    const Fill colours = fill(isDown(), underMouse());
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, colours.top);
    gradient.setColorAt(1, colours.bottom);
    QPainterPath shape;
    shape.addRoundedRect(bar, 8, 8);
    painter.fillPath(shape, gradient);
    painter.setPen(QPen(m_colour.darker(140), 1));
    painter.drawPath(shape);

    QFont font = this->font();
    font.setPixelSize(qRound(bar.height() * 0.52));
    font.setBold(true);
    painter.setFont(font);
    // A soft shadow keeps the white letters readable on the lighter bars.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(bar.translated(1.5, 1.5), Qt::AlignCenter, text());
    painter.setPen(Qt::white);
    painter.drawText(bar, Qt::AlignCenter, text());

    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        painter.drawRoundedRect(bar.adjusted(4, 4, -4, -4), 6, 6);
    }
}

} // namespace norq
