#pragma once

// A formula calculator built from one CalculatorDefinition row: the heading, the boxes
// arranged as the formula's symbols, Calculate, Back and Exit. A calculation that cannot
// finish leaves Text1 as it was and says why in the status bar, without blocking.

#include "calculatordefinition.h"
#include "shell/screen.h"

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
};

} // namespace norq
