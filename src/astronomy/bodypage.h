#pragma once

// A body page (Sun to Pluto) built from one BodyDefinition row: Back, the name and the
// category along the top, the reading text on the left and, on the right, the picture,
// its caption, the disclaimer and the image credit. The text box is editable, but
// Astronomy reloads the document at every opening, so what a student types there lasts
// only until the next visit.

#include "bodydefinition.h"
#include "shell/screen.h"

class QPlainTextEdit;

namespace norq {

class BodyPage final : public Screen {
    Q_OBJECT
public:
    BodyPage(const BodyDefinition& definition, ScreenCatalogue& catalogue);

    // Empties Text1 and reads the body's document into it again.
    void loadDocument();

private:
    QWidget* makeSideColumn(QWidget* parent);

    const BodyDefinition& m_definition;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace norq
