#pragma once

// A picture drawn from an SVG resource, scaled to its box and keeping its proportions.
// Its accessible name is its subject, so a screen reader says what the picture shows.

#include "shell/drawingcache.h"

#include <QSvgRenderer>
#include <QWidget>

namespace norq {

class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& name, const QString& resource, const QString& subject,
               QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
    DrawingCache<SizeOnly> m_drawing;
};

} // namespace norq
