#pragma once

// One press of Calculate: reads the input boxes with the number conversions, runs the
// formula's steps on Terms, and gives the text for the output box or says why it could not,
// together with the worked line (the formula, the values as read and the result, or the step
// that failed) and a hint where a box was read only in part.
// Pure logic over a function that reads a box's text, so it is tested without widgets.

#include "calculation/term.h"
#include "numbers/numericconversions.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace norq {

class Calculation {
public:
    using BoxReader = std::function<QString(const QString& box)>;
    // The symbol a student knows the box by, for messages and the worked line.
    using BoxSymbol = std::function<QString(const QString& box)>;

    // Clears the floating-point status: every step from here on is checked.
    Calculation(BoxReader read, BoxSymbol symbolOf);

    // The leading-number conversion of the box's text: never fails. Notes a hint where it
    // used only part of the text or the box is empty.
    Term leading(const QString& box);
    // The strict conversion; on failure, records why and gives a term without a value.
    Term strict(const QString& box);
    // The floating-point check after a step: the term, without a value when the step failed.
    Term checked(const Term& term);
    // Checks the term so far, then rounds its value to 15 significant digits through its
    // text, as writing it into a box and reading it back would.
    Term throughText(const Term& term);

    struct Outcome {
        std::optional<QString> text; // the result for the output box
        QString problem;             // why there is none
        QString worked;              // the formula worked through, or up to what failed
    };
    // Checks the last step and turns the result into text. `unit`, where given, follows
    // the result in the worked line.
    Outcome finish(const Term& result, const QString& resultSymbol, const QString& unit = {});

    // What was made of the first box in `focusOrder` that the leading-number conversion
    // read only in part or found empty; empty where every box was read whole.
    QString hint(const QStringList& focusOrder) const;

private:
    // The first failure of a calculation, said twice over: for the status bar, and in the
    // worked line as what went wrong. Later failures follow from it and are not reported.
    struct Failure {
        QString problem;
        QString inWorkedLine;
    };
    void fail(const QString& problem, const QString& inWorkedLine);
    bool checkPassed(const Term& term);

    BoxReader m_read;
    BoxSymbol m_symbolOf;
    FloatingPointCheck m_check;
    std::optional<Failure> m_failure;
    QString m_failedStep; // the symbols of the step that failed a check
    QHash<QString, QString> m_hints;
};

} // namespace norq
