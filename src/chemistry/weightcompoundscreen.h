#pragma once

// Weightcompound: teaches how much of a compound sample is one of its elements, with a
// worked example for CO2, then does the arithmetic for the student's own numbers:
// (molar mass of the element / molar mass of the compound) x weight of the sample.
// Nothing is looked up; the student types all three numbers.

#include "shell/screen.h"

class QGridLayout;
class QLineEdit;

namespace norq {

class WeightCompoundScreen final : public Screen {
    Q_OBJECT
public:
    explicit WeightCompoundScreen(ScreenCatalogue& catalogue);

private:
    // Text1 over Text2, times Text3, equals Text4, in `row` of the equations grid.
    void addInputLine(QGridLayout* grid, int row, QWidget* parent);
    void calculate();

    QLineEdit* m_elementMass = nullptr;
    QLineEdit* m_compoundMass = nullptr;
    QLineEdit* m_sampleWeight = nullptr;
    QLineEdit* m_result = nullptr;
};

void registerWeightCompoundScreen(ScreenCatalogue& catalogue);

} // namespace norq
