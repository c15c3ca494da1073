/*
 * Computes luminance and contrast from linear sRGB channels, and finds a readable colour by
 * stepping the wanted colour's HSL lightness one unit at a time away from the background.
 * keepTextReadable makes a ReadableText a child of the widget, so it lives and dies with the
 * widget, and it reapplies the colour on each PaletteChange.
 */
#include "shell/readablecolour.h"

#include <QEvent>
#include <QWidget>

#include <cmath>
#include <variant>

namespace norq {
namespace {

// Undoes the sRGB transfer curve: 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214; values at or
// below 0.04045 lie on its straight part.
double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Watches its parent's palette and sets the parent's text colour anew from it. Setting the
// colour changes the palette once more, which then finds nothing to do.
class ReadableText final : public QObject {
public:
    using Wanted = std::variant<QColor, QPalette::ColorRole>;

    ReadableText(QWidget* widget, Wanted wanted)
        : QObject(widget)
        , m_widget(widget)
        , m_wanted(wanted) {
        widget->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::PaletteChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        QPalette palette = m_widget->palette();
        const QColor wanted = std::holds_alternative<QColor>(m_wanted)
                                  ? std::get<QColor>(m_wanted)
                                  : palette.color(std::get<QPalette::ColorRole>(m_wanted));
        const QColor readable = readableOn(wanted, palette.color(QPalette::Window));
        // The isBrushSet check makes the first apply set the colour even when the inherited
        // WindowText already matches; after that, an equal colour returns here and ends the round
        // of palette changes that setPalette itself sets off.
        if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) &&
            palette.color(QPalette::WindowText) == readable)
            return;
        palette.setColor(QPalette::WindowText, readable);
        m_widget->setPalette(palette);
    }

    QWidget* m_widget;
    Wanted m_wanted;
};

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double minimum) {
    if (contrastRatio(wanted, background) >= minimum)
        return wanted;
    // Away from the background: lighter on a dark one, darker on a light one.
    const bool lighten =
        contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    const QColor hsl = wanted.toHsl();
    constexpr int steps = 255;
    const int from = hsl.lightness();
    // Lightness runs 0 to 255 in Qt's HSL. From a lightness of 100 on a dark background, the loop
    // tries 100, 101 and so on up to 255, and returns the first that reaches the minimum.
    for (int lightness = from; lighten ? lightness <= steps : lightness >= 0;
         lightness += lighten ? 1 : -1) {
        const QColor candidate =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    // No lightness of this hue reached it, so black or white, whichever contrasts more, is the
    // last resort.
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

void keepTextReadable(QWidget* widget, const QColor& wanted) {
    new ReadableText(widget, wanted);
}

void keepTextReadable(QWidget* widget, QPalette::ColorRole wanted) {
    new ReadableText(widget, wanted);
}

} // namespace norq
