#pragma once

// A picture from a PNG image in the resources, for what must be on screen at once: the
// splash banner. Decoding a PNG needs no image-format plugin and no SVG renderer, so the
// first window is up sooner. On a high-density screen it shows the "@2x" image of the
// same picture. Its accessible name is its subject.

#include <QImage>
#include <QWidget>

namespace norq {

class ImagePicture final : public QWidget {
    Q_OBJECT
public:
    // `resource` names the ordinary image, e.g. ":/pictures/splash-banner.png".
    ImagePicture(const QString& name, const QString& resource, const QString& subject,
                 QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace norq
