#pragma once

// Shorthands for the calculator tables: the common step shapes, read left to right.

#include "calculatordefinition.h"

namespace norq::definitions {

inline QString text(const char16_t* utf16) {
    return QString::fromUtf16(utf16);
}

// L(a) × L(b)
inline auto product(const QString& a, const QString& b) {
    return [a, b](Calculation& c) { return c.leading(a) * c.leading(b); };
}

// L(a) ÷ L(b)
inline auto quotient(const QString& a, const QString& b) {
    return [a, b](Calculation& c) { return c.leading(a) / c.leading(b); };
}

// Text1 "=" a b: the row of a plain product.
inline Formula productRow(const QString& a, const QString& b) {
    return {box(QStringLiteral("Text1")), symbol(QStringLiteral("=")), box(a), box(b)};
}

// Text1 "=" a over b.
inline Formula quotientRow(const QString& a, const QString& b) {
    return {box(QStringLiteral("Text1")), symbol(QStringLiteral("=")),
            fraction({box(a)}, {box(b)})};
}

} // namespace norq::definitions
