#pragma once

// Ammendment: the look-up of the 27 amendments to the United States Constitution. Each
// numbered button reads its document into the results box on the same screen, which keeps
// the amendment last chosen while the screen is hidden.

#include "shell/screen.h"

class QPlainTextEdit;

namespace norq {

class AmendmentScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Ammendment";

    explicit AmendmentScreen(ScreenCatalogue& catalogue);

private:
    void showAmendment(int number);

    QPlainTextEdit* m_results = nullptr;
};

} // namespace norq
