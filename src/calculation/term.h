#pragma once

// A value in a calculation together with how it was reached, written twice: in the
// formula's symbols ("v² / r") and in the values that were read ("12² / 3"). Arithmetic on
// terms computes the value and writes both lines, with the parentheses the order of
// computation needs, so a calculator's worked line follows from its compute function alone.
//
// A term whose step failed carries no value but keeps being written: arithmetic on it gives
// another such term without computing anything, so the whole formula is still written out
// and no later step can change the floating-point status the failure was read from.

#include <QString>

#include <optional>

namespace norq {

class Term {
public:
    // How loosely a written term holds together, tightest first: a term is put in
    // parentheses where it would otherwise be read as binding differently.
    enum class Binding { Atom, Signed, Power, Product, Sum };

    struct Writing {
        QString text;
        Binding binding = Binding::Atom;
    };

    Term() = default;
    Term(std::optional<double> value, Writing symbols, Writing values);

    const std::optional<double>& value() const { return m_value; }
    const Writing& symbols() const { return m_symbols; }
    const Writing& values() const { return m_values; }

    // The same writing, another value: a step that checked or rounded it.
    Term withValue(std::optional<double> value) const;

private:
    std::optional<double> m_value;
    Writing m_symbols;
    Writing m_values;
};

// A number as the worked line writes it: as the number-to-text conversion does, a negative
// one marked so that it is put in parentheses where a sign would read ambiguously.
Term::Writing numberWriting(double value);

// A fixed number of the formula, written as its number.
Term constant(double value);
// A fixed number of the formula written by its name in both lines (π, ½).
Term constant(double value, const QString& name);

Term operator+(const Term& left, const Term& right);
Term operator-(const Term& left, const Term& right);
Term operator*(const Term& left, const Term& right);
Term operator/(const Term& left, const Term& right);
// The power function with exponent 2.0.
Term square(const Term& base);

} // namespace norq
