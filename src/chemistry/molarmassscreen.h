#pragma once

// MolarMass: the mass of a whole number of atoms of one element, its atomic mass looked
// up in the element database on every calculation.

#include "elements/elementstore.h"
#include "shell/screen.h"

class QLineEdit;

namespace norq {

class MolarMassScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"MolarMass";

    explicit MolarMassScreen(ScreenCatalogue& catalogue);

private:
    void calculate();
    // The atomic mass of `symbol`, 0 when the database has no such element; a failure the
    // store reports is shown to the student here and gives 0.
    MassLookup extractMass(const QString& symbol);

    QLineEdit* m_symbol = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_result = nullptr;
};

} // namespace norq
