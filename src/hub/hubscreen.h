#pragma once

// frmHomeworkMain: the hub that opens the six subject helpers and Live Help.

#include "shell/screen.h"

namespace norq {

class HubScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"frmHomeworkMain";

    explicit HubScreen(ScreenCatalogue& catalogue);

private:
    void buildMenus();
};

} // namespace norq
