#pragma once

// frmChemistry: the chemistry helper's entry screen, a menu of its topics.

#include "shell/screen.h"

namespace norq {

class ChemistryMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"frmChemistry";

    explicit ChemistryMainScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
