#include "shell/picturebox.h"

#include <QPainter>

namespace norq {

PictureBox::PictureBox(const QString& name, const QString& resource, const QString& subject,
                       QWidget* parent)
    : QWidget(parent)
    , m_renderer(resource) {
    setObjectName(name);
    setAccessibleName(subject);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize PictureBox::sizeHint() const {
    return m_renderer.isValid() ? m_renderer.defaultSize() : QSize(120, 120);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    if (!m_renderer.isValid())
        return;
    // Drawing an SVG picture takes milliseconds; a screen that comes back into view should
    // not pay that again, so the drawing is kept until the box changes size.
    m_drawing.paint(*this, SizeOnly{}, [this](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QSizeF fitted = m_renderer.defaultSize();
        fitted.scale(QSizeF(size()), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(QRectF(rect()).center());
        m_renderer.render(&painter, target);
    });
}

} // namespace norq
