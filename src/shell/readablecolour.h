#pragma once

// Text colours that stay readable whatever palette the desktop gives: a colour the program
// wants for some text (dark red for a heading, the palette's link colour for a template)
// is kept while it stands out enough from its background, and otherwise lightened or
// darkened, keeping its hue, until it does. Contrast is measured the WCAG 2 way.

#include <QColor>
#include <QPalette>

class QWidget;

namespace norq {

// Normal text needs this much contrast against its background; large or bold text needs
// largeTextContrast.
inline constexpr double normalTextContrast = 4.5;
inline constexpr double largeTextContrast = 3.0;

// 0 for black, 1 for white, from the colour's linear sRGB channels.
double relativeLuminance(const QColor& colour);
// From 1 (the same luminance) to 21 (black on white), whichever colour is the lighter.
double contrastRatio(const QColor& first, const QColor& second);

// `wanted` when it reaches `minimum` against `background`; otherwise the colour of the same
// hue and saturation whose lightness is nearest `wanted`'s and still reaches it.
QColor readableOn(const QColor& wanted, const QColor& background,
                  double minimum = normalTextContrast);

// Paints `widget`'s text (its WindowText) in `wanted`, made readable on the window colour
// of its palette, and does so again whenever that palette changes: a desktop switching to
// a dark theme keeps the text readable.
void keepTextReadable(QWidget* widget, const QColor& wanted);
// The same with a colour of the palette itself, such as the link colour.
void keepTextReadable(QWidget* widget, QPalette::ColorRole wanted);

} // namespace norq
