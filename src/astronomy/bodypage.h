#pragma once

// A body page (Sun to Pluto) built from one BodyDefinition row: Back, the name and the
// category along the top, the reading text on the left and, on the right, the picture,
// its caption, the disclaimer and the image credit. The text box is editable, but the page
// reads its document again each time it is opened, so what a student types there lasts
// only until the next visit.

#include "bodydefinition.h"
#include "shell/readingpage.h"

namespace norq {

class BodyPage final : public ReadingPage {
    Q_OBJECT
public:
    BodyPage(const BodyDefinition& definition, ScreenCatalogue& catalogue);

private:
    QWidget* makeSideColumn(QWidget* parent);

    const BodyDefinition& m_definition;
};

} // namespace norq
