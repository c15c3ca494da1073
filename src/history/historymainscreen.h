#pragma once

// frmHistoryMain: the history helper's entry screen. It leads to the amendment look-up,
// the civil-war page (which reads its document as it opens), the Tudor screen and the
// Canada facts.

#include "shell/screen.h"

namespace norq {

class HistoryMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"frmHistoryMain";

    explicit HistoryMainScreen(ScreenCatalogue& catalogue);

private:
    void buildMenus();
};

} // namespace norq
