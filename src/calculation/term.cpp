#include "calculation/term.h"

#include "numbers/numericconversions.h"

#include <cmath>
#include <utility>

namespace norq {
namespace {

using Binding = Term::Binding;
using Writing = Term::Writing;

Writing grouped(const Writing& part, bool needsParentheses) {
    if (!needsParentheses)
        return part;
    return {.text = u'(' + part.text + u')', .binding = Binding::Atom};
}

// Both kinds of operator are read left to right, so only a looser left operand needs
// parentheses; a right operand as loose as the operator does too, since the computation
// took it as one value, and so does a negative number ("2 × (-3)").
Writing joined(const Writing& left, QStringView operatorText, const Writing& right,
               Binding binding) {
    const bool rightNeeds = right.binding == Binding::Signed || right.binding >= binding;
    return {.text = grouped(left, left.binding > binding).text + operatorText.toString() +
                    grouped(right, rightNeeds).text,
            .binding = binding};
}

template <typename Operation>
Term combined(const Term& left, QStringView operatorText, const Term& right, Binding binding,
              Operation operation) {
    std::optional<double> value;
    if (left.value() && right.value())
        value = operation(*left.value(), *right.value());
    return {value, joined(left.symbols(), operatorText, right.symbols(), binding),
            joined(left.values(), operatorText, right.values(), binding)};
}

Writing squared(const Writing& base) {
    return {.text = grouped(base, base.binding != Binding::Atom).text + u'²',
            .binding = Binding::Power};
}

} // namespace

Term::Term(std::optional<double> value, Writing symbols, Writing values)
    : m_value(value)
    , m_symbols(std::move(symbols))
    , m_values(std::move(values)) {}

Term Term::withValue(std::optional<double> value) const {
    return {value, m_symbols, m_values};
}

Term::Writing numberWriting(double value) {
    const QString text = numberToText(value);
    return {.text = text, .binding = text.startsWith(u'-') ? Binding::Signed : Binding::Atom};
}

Term constant(double value) {
    const Term::Writing written = numberWriting(value);
    return {value, written, written};
}

Term constant(double value, const QString& name) {
    const Term::Writing written{.text = name, .binding = Binding::Atom};
    return {value, written, written};
}

Term operator+(const Term& left, const Term& right) {
    return combined(left, u" + ", right, Binding::Sum, [](double a, double b) { return a + b; });
}

Term operator-(const Term& left, const Term& right) {
    return combined(left, u" − ", right, Binding::Sum, [](double a, double b) { return a - b; });
}

Term operator*(const Term& left, const Term& right) {
    return combined(left, u" × ", right, Binding::Product,
                    [](double a, double b) { return a * b; });
}

Term operator/(const Term& left, const Term& right) {
    return combined(left, u" / ", right, Binding::Product,
                    [](double a, double b) { return a / b; });
}

Term square(const Term& base) {
    std::optional<double> value;
    if (base.value())
        value = std::pow(*base.value(), 2.0);
    return {value, squared(base.symbols()), squared(base.values())};
}

} // namespace norq
