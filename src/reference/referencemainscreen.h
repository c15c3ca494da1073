#pragma once

// refmain: the reference helper's main screen. It introduces the helper, opens the three
// citation guides and returns to the hub; its menus carry Exit, Updates and About.

#include "shell/screen.h"

namespace norq {

class ReferenceMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"refmain";

    explicit ReferenceMainScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
