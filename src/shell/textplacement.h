#pragma once

// Where a block of laid-out text of `size` goes inside `area` for `alignment`, placed the
// way Qt's own text drawing places it (fractions of a pixel included), for the pieces that
// draw text from a kept layout instead of laying it out on every paint.

#include <QPointF>
#include <QRect>
#include <QSizeF>

namespace norq {

inline QPointF alignedTopLeft(const QRect& area, QSizeF size, Qt::Alignment alignment) {
    qreal x = area.left();
    if (alignment & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    qreal y = area.top();
    if (alignment & Qt::AlignBottom)
        y = area.bottom() + 1 - size.height();
    else if (alignment & Qt::AlignVCenter)
        y = area.top() + (area.height() - size.height()) / 2;
    return {x, y};
}

} // namespace norq
