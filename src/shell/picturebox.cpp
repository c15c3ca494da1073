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
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = m_renderer.defaultSize();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(rect()).center());
    m_renderer.render(&painter, target);
}

} // namespace norq
