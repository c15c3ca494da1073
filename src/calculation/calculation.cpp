#include "calculation/calculation.h"

#include "numbers/typedtext.h"

#include <cfenv>
#include <cmath>
#include <utility>

namespace norq {
namespace {

// Typed text shown back to the student, quoted.
QString quoted(QStringView typed) {
    return u'“' + shownTyped(typed, 24) + u'”';
}

// A value read from a box: its number, or the typed text where no double holds it.
Term::Writing readWriting(double value, QStringView typed) {
    if (std::isfinite(value))
        return numberWriting(value);
    return {.text = quoted(typed), .binding = Term::Binding::Atom};
}

QString hintFor(const LeadingNumberRead& read, QStringView typed) {
    if (read.blank)
        return QStringLiteral("An empty box counts as 0");
    const QStringView unused = typed.sliced(read.unusedFrom);
    const QString note =
        QStringLiteral("Read %1 from %2")
            .arg(readWriting(read.value, typed.left(read.unusedFrom)).text, quoted(typed));
    const bool decimalComma = unused.size() > 1 && unused[0] == u',' && unused[1].isDigit();
    return decimalComma ? note + QStringLiteral(": write decimals with a point") : note;
}

} // namespace

Calculation::Calculation(BoxReader read, BoxSymbol symbolOf)
    : m_read(std::move(read))
    , m_symbolOf(std::move(symbolOf)) {}

Term Calculation::leading(const QString& box) {
    const QString typed = m_read(box);
    const LeadingNumberRead read = readLeadingNumber(typed);
    if ((read.blank || read.unusedFrom < typed.size()) && !m_hints.contains(box))
        m_hints.insert(box, hintFor(read, typed));
    return {read.value, {.text = m_symbolOf(box)}, readWriting(read.value, typed)};
}

Term Calculation::strict(const QString& box) {
    const QString typed = m_read(box);
    const std::optional<double> value = strictNumber(typed);
    if (value)
        return {value, {.text = m_symbolOf(box)}, numberWriting(*value)};
    fail(QStringLiteral("Type a number into the %1 box.").arg(m_symbolOf(box)),
         m_symbolOf(box) + (typed.trimmed().isEmpty() ? QStringLiteral(" is empty")
                                                      : QStringLiteral(" is not a number")));
    return {std::nullopt, {.text = m_symbolOf(box)}, {.text = quoted(typed)}};
}

Term Calculation::checked(const Term& term) {
    return checkPassed(term) ? term : term.withValue(std::nullopt);
}

Term Calculation::throughText(const Term& term) {
    if (!checkPassed(term))
        return term.withValue(std::nullopt);
    return term.withValue(leadingNumber(numberToText(*term.value())));
}

void Calculation::fail(const QString& problem, const QString& inWorkedLine) {
    if (!m_failure)
        m_failure = Failure{.problem = problem, .inWorkedLine = inWorkedLine};
}

bool Calculation::checkPassed(const Term& term) {
    // A term without a value failed earlier, and that failure is the one reported.
    if (!term.value())
        return false;
    if (m_check.passed(*term.value()))
        return true;
    if (!m_failure) {
        // Read the status before anything else can change it.
        if (std::fetestexcept(FE_DIVBYZERO))
            fail(QStringLiteral("Cannot divide by zero: the divisor is 0."),
                 QStringLiteral("division by zero"));
        else if (std::fetestexcept(FE_INVALID))
            fail(QStringLiteral("The result is undefined (for example 0 divided by 0)."),
                 QStringLiteral("undefined result"));
        else
            fail(QStringLiteral("The result is too large to calculate."),
                 QStringLiteral("too large"));
        m_failedStep = term.symbols().text;
    }
    return false;
}

Calculation::Outcome Calculation::finish(const Term& result, const QString& resultSymbol,
                                         const QString& unit) {
    const QString worked = QStringLiteral("%1 = %2 = %3")
                               .arg(resultSymbol, result.symbols().text, result.values().text);
    if (checkPassed(result)) {
        const QString text = numberToText(*result.value());
        return {.text = text,
                .problem = {},
                .worked = worked + QStringLiteral(" = ") + text +
                          (unit.isEmpty() ? QString() : u' ' + unit)};
    }
    fail(QStringLiteral("The result could not be calculated."), QStringLiteral("not calculated"));
    // A step inside the formula is named; the last one is the whole formula.
    const bool innerStep = !m_failedStep.isEmpty() && m_failedStep != result.symbols().text;
    return {.text = std::nullopt,
            .problem = m_failure->problem,
            .worked = worked + QStringLiteral(": ") + m_failure->inWorkedLine +
                      (innerStep ? QStringLiteral(" in ") + m_failedStep : QString())};
}

QString Calculation::hint(const QStringList& focusOrder) const {
    for (const QString& box : focusOrder) {
        if (const auto found = m_hints.constFind(box); found != m_hints.cend())
            return *found;
    }
    return {};
}

} // namespace norq
