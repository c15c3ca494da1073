#pragma once

// AmericanCivilWar: the civil-war reading page with the two presidents' portraits. The
// history main screen fills it, line by line, each time it opens the page.

#include "shell/screen.h"

class QPlainTextEdit;

namespace norq {

class CivilWarScreen final : public Screen {
    Q_OBJECT
public:
    explicit CivilWarScreen(ScreenCatalogue& catalogue);

    // Empties the page's text and reads "AmericanCivilWar.txt" into it again.
    void loadDocument();

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace norq
