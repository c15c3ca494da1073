#include "shell/prerenderedimage.h"

#include <QResource>

#include <cstring>

namespace norq {

QImage loadPrerenderedImage(const QString& resource) {
    const QResource file(resource);
    // Compressed data would need a copy that outlives this function; the build stores
    // these files uncompressed, so anything else is treated as missing.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    constexpr qint64 headerSize = 12;
    const qint64 size = file.size();
    const uchar* data = file.data();
    if (size < headerSize || std::memcmp(data, "NRPX", 4) != 0)
        return {};
    quint32 dimensions[2];
    std::memcpy(dimensions, data + 4, sizeof dimensions);
    const qint64 width = dimensions[0];
    const qint64 height = dimensions[1];
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        size != headerSize + width * height * 4)
        return {};
    return {data + headerSize, int(width), int(height), int(width * 4),
            QImage::Format_ARGB32_Premultiplied};
}

} // namespace norq
