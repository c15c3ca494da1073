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

QColor PictureTile::lightestFill() const {
    return m_colour.lighter(topLighter).lighter(hoverLighter);
}

void PictureTile::paintEvent(QPaintEvent* /*event*/) {
    // Gradients and large letters take a while to draw, and the hub repaints all six tiles
    // whenever it comes back into view.
    m_drawing.paint(*this, ButtonLook::of(*this), [this](QPainter& painter) { draw(painter); });
}

void PictureTile::draw(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    QColor top = m_colour.lighter(isDown() ? 100 : topLighter);
    QColor bottom = m_colour.darker(isDown() ? 125 : 108);
    if (underMouse() && !isDown()) {
        top = top.lighter(hoverLighter);
        bottom = bottom.lighter(hoverLighter);
    }
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    QPainterPath shape;
    shape.addRoundedRect(bar, 8, 8);
    painter.fillPath(shape, fill);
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
