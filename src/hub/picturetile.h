#pragma once

// A hub tile: a coloured bar with a helper's name in large white letters. It is a button
// underneath, so it takes the keyboard focus and opens its helper with Space or Return (the
// screen presses a focused button on Return).

#include "shell/drawingcache.h"

#include <QAbstractButton>
#include <QColor>

namespace norq {

class PictureTile final : public QAbstractButton {
    Q_OBJECT
public:
    PictureTile(const QString& name, const QString& caption, QColor colour,
                QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The lightest colour the bar is ever painted in (the top of its gradient under the
    // mouse): the white letters must stand out from it.
    QColor lightestFill() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The bar's gradient, top to bottom, pressed or not, under the mouse or not.
    struct Fill {
        QColor top;
        QColor bottom;
    };
    Fill fill(bool down, bool hovered) const;
    void draw(QPainter& painter) const;

    QColor m_colour;
    DrawingCache<ButtonLook> m_drawing;
};

} // namespace norq
