#pragma once

// Weightcompound: teaches how much of a compound sample is one of its elements, with a
// worked example for CO2, then does the arithmetic for the student's own numbers:
// (molar mass of the element / molar mass of the compound) x weight of the sample.
// Nothing is looked up; the student types all three numbers. Both lines are formulas, the
// student's with its boxes where the example has its figures.

#include "shell/screen.h"

class QLineEdit;

namespace norq {

class WeightCompoundScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Weightcompound";

    explicit WeightCompoundScreen(ScreenCatalogue& catalogue);

private:
    // Text1 over Text2, times Text3, equals Text4.
    QWidget* makeInputLine(QWidget* parent);
    void calculate();

    QLineEdit* m_elementMass = nullptr;
    QLineEdit* m_compoundMass = nullptr;
    QLineEdit* m_sampleWeight = nullptr;
    QLineEdit* m_result = nullptr;
};

} // namespace norq
