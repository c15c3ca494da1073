#pragma once

// A formula calculator built from one CalculatorDefinition row: the heading, the boxes
// arranged as the formula's symbols, the worked line under them, Calculate, Back and Exit.
// A calculation that cannot finish leaves Text1 as it was and says why in the status bar,
// without blocking; one that finished says there what it made of a box read only in part.

#include "calculatordefinition.h"
#include "shell/screen.h"

class QLabel;
class QLineEdit;

namespace norq {

class CalculatorScreen final : public Screen {
    Q_OBJECT
public:
    CalculatorScreen(const CalculatorDefinition& definition, ScreenCatalogue& catalogue);

    void calculate();

private:
    QString symbolOf(const QString& box) const;

    const CalculatorDefinition& m_definition;
    QLineEdit* m_output = nullptr;
    QLabel* m_worked = nullptr;
};

} // namespace norq
