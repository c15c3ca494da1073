#pragma once

// AmericanCivilWar: the civil-war reading page with the two presidents' portraits. Its
// text is read line by line, afresh each time the history main screen opens the page.

#include "shell/readingpage.h"

namespace norq {

class CivilWarScreen final : public ReadingPage {
    Q_OBJECT
public:
    static constexpr QStringView form = u"AmericanCivilWar";

    explicit CivilWarScreen(ScreenCatalogue& catalogue);
};

} // namespace norq
