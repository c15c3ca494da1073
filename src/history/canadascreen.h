#pragma once

// Canada: a fixed page of quick facts, the provinces and territories with their capitals,
// and the flag. It reads nothing and computes nothing.

#include "shell/screen.h"

namespace norq {

class CanadaScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Canada";

    explicit CanadaScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
