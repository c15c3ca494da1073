#pragma once

// AboutAstro: the astronomy helper's About window, opened beside Astronomy. It shows the
// disclaimer and credits in a fixed text box; OK hides it.

#include "shell/screen.h"

namespace norq {

class AstronomyAboutWindow final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"AboutAstro";

    explicit AstronomyAboutWindow(ScreenCatalogue& catalogue);
};

} // namespace norq
