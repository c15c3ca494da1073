// outline-svg-text: rewrites an SVG picture so that every <text> element becomes a <path>
// of its letters' outlines. A picture drawn this way needs no font at all, which matters
// for the splash banner: drawing letters makes Qt load the whole font database first,
// and that costs more than everything else the splash does together.
//
// Usage: outline-svg-text SOURCE.svg OUTPUT.svg
//
// It understands what our own pictures use: font-family, font-size, font-weight and
// text-anchor on the <text> element or an enclosing <g>, and x/y on the <text> element.
// Every other attribute of a <text> element (fill, fill-opacity, ...) is kept on the path.

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

const QStringList textAttributes = {QStringLiteral("font-family"), QStringLiteral("font-size"),
                                    QStringLiteral("font-weight"), QStringLiteral("text-anchor")};

using Inherited = QHash<QString, QString>;

// Outlines are taken at a hundred times the size and scaled down, so fractional font
// sizes (10.5) keep their exact proportions.
constexpr double oversize = 100.0;

QString number(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString outline(const Inherited& style, double x, double y, const QString& text) {
    QFont font(style.value(QStringLiteral("font-family")).section(u',', 0, 0).trimmed());
    const double size = style.value(QStringLiteral("font-size"), QStringLiteral("16")).toDouble();
    font.setPixelSize(qRound(size * oversize));
    font.setBold(style.value(QStringLiteral("font-weight")) == u"bold");
    font.setKerning(true);
    const double width = QFontMetricsF(font).horizontalAdvance(text) / oversize;
    const QString anchor = style.value(QStringLiteral("text-anchor"));
    if (anchor == u"middle")
        x -= width / 2;
    else if (anchor == u"end")
        x -= width;

    QPainterPath path;
    path.addText(0, 0, font, text);
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = number(x + e.x / oversize) + u',' + number(y + e.y / oversize);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += u'M' + point;
            break;
        case QPainterPath::LineToElement:
            d += u'L' + point;
            break;
        case QPainterPath::CurveToElement:
            d += u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            d += u' ' + point;
            break;
        }
    }
    return d + u'Z';
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: outline-svg-text SOURCE.svg OUTPUT.svg\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!source.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&source);
    // Names are copied as written, so the output keeps the plain svg namespace declaration.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(false);
    QList<Inherited> styles{Inherited{}};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            Inherited style = styles.last();
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (textAttributes.contains(attribute.name().toString()))
                    style.insert(attribute.name().toString(), attribute.value().toString());
            }
            if (reader.name() == u"text") {
                const QXmlStreamAttributes attributes = reader.attributes();
                const double x = attributes.value(QStringLiteral("x")).toDouble();
                const double y = attributes.value(QStringLiteral("y")).toDouble();
                const QString text = reader.readElementText();
                writer.writeComment(u' ' + text + u' ');
                writer.writeStartElement(QStringLiteral("path"));
                for (const QXmlStreamAttribute& attribute : attributes) {
                    const QString name = attribute.name().toString();
                    if (name != u"x" && name != u"y" && !textAttributes.contains(name))
                        writer.writeAttribute(attribute);
                }
                writer.writeAttribute(QStringLiteral("d"), outline(style, x, y, text));
                writer.writeEndElement();
                continue;
            }
            styles.append(style);
            writer.writeCurrentToken(reader);
        } else if (reader.isEndElement()) {
            styles.removeLast();
            writer.writeCurrentToken(reader);
        } else {
            writer.writeCurrentToken(reader);
            if (reader.isStartDocument())
                writer.writeComment(
                    QStringLiteral(" Made by tools/outline-svg-text from %1: edit that "
                                   "file and run the tool again, not this one. ")
                        .arg(QFileInfo(source).fileName()));
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
