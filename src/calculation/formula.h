#pragma once

// A formula as a textbook prints it: symbols, input boxes, superscripts and fractions with
// a real bar. Calculator screens describe both their heading and the row of boxes with it;
// FormulaView turns such a formula into widgets.

#include <QString>

#include <vector>

namespace norq {

struct FormulaPiece;
using Formula = std::vector<FormulaPiece>;

struct FormulaPiece {
    enum class Kind { Symbol, Box, Superscript, Fraction };
    Kind kind = Kind::Symbol;
    QString text; // the symbol, the superscript, or the box's control name
    bool underlined = false;
    QString name; // a symbol's or a fraction bar's control name, where it has one
    Formula numerator;
    Formula denominator;
};

inline FormulaPiece symbol(const QString& text) {
    return {FormulaPiece::Kind::Symbol, text, false, {}, {}, {}};
}

inline FormulaPiece namedSymbol(const QString& name, const QString& text) {
    return {FormulaPiece::Kind::Symbol, text, false, name, {}, {}};
}

inline FormulaPiece underlinedSymbol(const QString& text) {
    return {FormulaPiece::Kind::Symbol, text, true, {}, {}, {}};
}

inline FormulaPiece box(const QString& controlName) {
    return {FormulaPiece::Kind::Box, controlName, false, {}, {}, {}};
}

// A small raised text after the piece before it, such as the "2" of a square.
inline FormulaPiece superscript(const QString& text) {
    return {FormulaPiece::Kind::Superscript, text, false, {}, {}, {}};
}

// A fraction; `barName`, where given, is the control name of its bar.
inline FormulaPiece fraction(Formula numerator, Formula denominator, const QString& barName = {}) {
    return {FormulaPiece::Kind::Fraction, {}, false, barName, std::move(numerator),
            std::move(denominator)};
}

// The formula read out as one line ("λ = h/mv", "E = mc²"), for screen readers; boxes
// read as their control names.
QString formulaText(const Formula& formula);

} // namespace norq
