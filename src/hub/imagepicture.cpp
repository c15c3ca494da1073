/*
 * Loads a picture from the resources, preferring its "@2x" file on a high-density screen, and
 * paints it centred at its natural size.
 */
#include "hub/imagepicture.h"

#include <QGuiApplication>
#include <QPainter>

namespace norq {
namespace {

QImage loadForScreen(const QString& resource) {
    if (qApp->devicePixelRatio() > 1.0) {
        QString dense = resource;
        dense.insert(dense.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QImage image(dense);
        if (!image.isNull()) {
            // A ratio of 2 halves the reported size, so an 800×400 pixel file lays out as 400×200.
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    return QImage(resource);
}

} // namespace

ImagePicture::ImagePicture(const QString& name, const QString& resource, const QString& subject,
                           QWidget* parent)
    : QWidget(parent)
    , m_image(loadForScreen(resource)) {
    setObjectName(name);
    setAccessibleName(subject);
}

QSize ImagePicture::sizeHint() const {
    return m_image.isNull() ? QSize(120, 120) : m_image.deviceIndependentSize().toSize();
}

void ImagePicture::paintEvent(QPaintEvent* /*event*/) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    QRect target(QPoint(), sizeHint());
    target.moveCenter(rect().center());
    painter.drawImage(target, m_image);
}

} // namespace norq
