#pragma once

// A picture from an image drawn at build time (see prerenderedimage.h), for what must be
// on screen at once: the splash banner. On a high-density screen it shows the "@2x"
// image of the same picture. Its accessible name is its subject.

#include <QImage>
#include <QWidget>

namespace norq {

class ImagePicture final : public QWidget {
    Q_OBJECT
public:
    // `resource` names the ordinary image, e.g. ":/pictures/splash-banner.nrpx".
    ImagePicture(const QString& name, const QString& resource, const QString& subject,
                 QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace norq
