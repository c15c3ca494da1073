#pragma once

// Images drawn at build time by tools/render-svg and stored uncompressed in the program's
// resources (see that tool for the layout). Showing one needs neither decoding nor an
// image-format plugin, so the first window is on screen sooner.

#include <QImage>
#include <QString>

namespace norq {

// The image in `resource`, sharing the resource's memory; a null image if the resource is
// missing or not in the expected layout.
QImage loadPrerenderedImage(const QString& resource);

} // namespace norq
