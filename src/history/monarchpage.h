#pragma once

// A Tudor monarch page built from one MonarchDefinition row: the monarch's reading text on
// the left (read by field afresh each time the page opens), the name and the portrait on
// the right, and the way back to the Tudor screen.

#include "monarchdefinition.h"
#include "shell/readingpage.h"

namespace norq {

class MonarchPage final : public ReadingPage {
    Q_OBJECT
public:
    MonarchPage(const MonarchDefinition& monarch, ScreenCatalogue& catalogue);
};

} // namespace norq
