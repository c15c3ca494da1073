#pragma once

// Math: the math helper's list of area and volume calculators and the Roman numerals.

#include "shell/screen.h"

namespace norq {

class MathMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Math";

    explicit MathMainScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
