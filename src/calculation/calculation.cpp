#include "calculation/calculation.h"

#include <cfenv>
#include <utility>

namespace norq {

Calculation::Calculation(BoxReader read, BoxSymbol symbolOf)
    : m_read(std::move(read))
    , m_symbolOf(std::move(symbolOf)) {}

double Calculation::leading(const QString& box) const {
    return leadingNumber(m_read(box));
}

std::optional<double> Calculation::strict(const QString& box) {
    const std::optional<double> value = strictNumber(m_read(box));
    if (!value && m_problem.isEmpty())
        m_problem = QStringLiteral("Type a number into the %1 box.").arg(m_symbolOf(box));
    return value;
}

std::optional<double> Calculation::checked(double value) {
    if (!checkPassed(value))
        return std::nullopt;
    return value;
}

std::optional<double> Calculation::throughText(double value) {
    if (!checkPassed(value))
        return std::nullopt;
    return leadingNumber(numberToText(value));
}

bool Calculation::checkPassed(double value) {
    if (m_check.passed(value))
        return true;
    if (m_problem.isEmpty()) {
        // Read the status before anything else can change it.
        if (std::fetestexcept(FE_DIVBYZERO))
            m_problem = QStringLiteral("Cannot divide by zero: the divisor is 0.");
        else if (std::fetestexcept(FE_INVALID))
            m_problem = QStringLiteral("The result is undefined (for example 0 divided by 0).");
        else
            m_problem = QStringLiteral("The result is too large to calculate.");
    }
    return false;
}

Calculation::Outcome Calculation::finish(std::optional<double> result) {
    if (result && checkPassed(*result))
        return {numberToText(*result), {}};
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("The result could not be calculated.");
    return {std::nullopt, m_problem};
}

} // namespace norq
