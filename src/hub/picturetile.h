#pragma once

// A hub tile: a coloured bar with a helper's name in large white letters. It is a button
// underneath, so it takes the keyboard focus and opens its helper with Space or Enter.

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void draw(QPainter& painter) const;

    QColor m_colour;
    DrawingCache<ButtonLook> m_drawing;
};

} // namespace norq
