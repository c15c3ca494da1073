#pragma once

// TudorMain: the Tudor family's introduction, the Tudor rose, and the buttons that open
// the five monarch pages (each filled afresh as it opens). Exit asks first.

#include "shell/screen.h"

namespace norq {

struct Monarch;

class TudorMainScreen final : public Screen {
    Q_OBJECT
public:
    explicit TudorMainScreen(ScreenCatalogue& catalogue);

private:
    void openMonarch(const Monarch& monarch);
};

} // namespace norq
