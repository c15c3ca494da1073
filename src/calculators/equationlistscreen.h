#pragma once

// Chem2: the chemistry helper's list of chemical equations, one button per calculator.

#include "shell/screen.h"

namespace norq {

class EquationListScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Chem2";

    explicit EquationListScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
