#pragma once

// TudorMain: the Tudor family's introduction, the Tudor rose, and the buttons that open
// the five monarch pages (each reads its text afresh as it opens). Exit asks first.

#include "shell/screen.h"

namespace norq {

class TudorMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"TudorMain";

    explicit TudorMainScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
