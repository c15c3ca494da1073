#pragma once

// Numerals: the fixed list of the numbers 1 to 101 in Roman notation, read-only.

#include "shell/screen.h"

namespace norq {

class NumeralsScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Numerals";

    explicit NumeralsScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
