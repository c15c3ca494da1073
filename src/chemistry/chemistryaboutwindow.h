#pragma once

// Form6: the small About window of the chemistry helper, opened beside a chemistry screen.

#include "shell/screen.h"

namespace norq {

class ChemistryAboutWindow final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Form6";

    explicit ChemistryAboutWindow(ScreenCatalogue& catalogue);
};

// The chemistry screens' About entries: Form6 beside the current screen, which stays.
void showChemistryAbout(const Screen& from);

} // namespace norq
