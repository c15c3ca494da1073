// render-svg: draws an SVG picture into a ready-to-show image file at build time. The
// splash and the window icon are shown before anything else, and a finished image costs a
// fraction of parsing and painting the drawing while the student waits.
//
// Usage: render-svg SOURCE.svg OUTPUT WIDTH HEIGHT
//
// The output is the layout src/shell/prerenderedimage.h reads: the four bytes "NRPX",
// width and height as 32-bit numbers, then the pixels as premultiplied ARGB32, all in the
// building machine's byte order. It is stored uncompressed in the program's resources, so
// the program paints straight from it: no decoding and no image-format plugins.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: render-svg SOURCE.svg OUTPUT WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "render-svg: cannot draw %s at %sx%s\n", argv[1], argv[3], argv[4]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QFile output(QString::fromLocal8Bit(argv[2]));
    const quint32 size[2] = {quint32(width), quint32(height)};
    const auto pixelBytes = qint64(image.sizeInBytes());
    if (!output.open(QIODevice::WriteOnly) || output.write("NRPX", 4) != 4 ||
        output.write(reinterpret_cast<const char*>(size), sizeof size) != sizeof size ||
        output.write(reinterpret_cast<const char*>(image.constBits()), pixelBytes) != pixelBytes) {
        std::fprintf(stderr, "render-svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
