#pragma once

// One press of Calculate: reads the input boxes with the number conversions, runs the
// formula's steps, and either gives the text for the output box or says why it could not.
// Pure logic over a function that reads a box's text, so it is tested without widgets.

#include "numbers/numericconversions.h"

#include <QString>

#include <functional>
#include <optional>

namespace norq {

class Calculation {
public:
    using BoxReader = std::function<QString(const QString& box)>;
    // The symbol a student knows the box by, for messages.
    using BoxSymbol = std::function<QString(const QString& box)>;

    // Clears the floating-point status: every step from here on is checked.
    Calculation(BoxReader read, BoxSymbol symbolOf);

    // The leading-number conversion of the box's text: never fails.
    double leading(const QString& box) const;
    // The strict conversion; on failure, records why and gives nothing.
    std::optional<double> strict(const QString& box);
    // The floating-point check after a step: the value, or nothing when the step failed.
    std::optional<double> checked(double value);
    // Checks the value so far, then rounds it to 15 significant digits through its text,
    // as writing it into a box and reading it back would.
    std::optional<double> throughText(double value);

    struct Outcome {
        std::optional<QString> text; // the result for the output box
        QString problem;             // why there is none
    };
    // Checks the last step and turns the result into text.
    Outcome finish(std::optional<double> result);

private:
    bool checkPassed(double value);

    BoxReader m_read;
    BoxSymbol m_symbolOf;
    FloatingPointCheck m_check;
    QString m_problem;
};

} // namespace norq
