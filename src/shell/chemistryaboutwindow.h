#pragma once

// Form6: the small About window of the chemistry helper, opened beside a chemistry screen.

#include "shell/screen.h"

namespace norq {

class ChemistryAboutWindow final : public Screen {
    Q_OBJECT
public:
    explicit ChemistryAboutWindow(ScreenCatalogue& catalogue);
};

} // namespace norq
