#pragma once

// frmMLA, frmAPA or frmChicago, built from one CitationGuideDefinition: Back beside the
// page heading, then each section's dark red heading and its blue template lines. The
// guide is read-only, yet each template line takes the focus and copies as one line (see
// shell/copyableline.h); Back returns to refmain and the Exit entry unloads the guide.

#include "reference/citationguidedefinition.h"
#include "shell/screen.h"

class QVBoxLayout;

namespace norq {

class CitationGuideScreen final : public Screen {
    Q_OBJECT
public:
    CitationGuideScreen(const CitationGuideDefinition& definition, ScreenCatalogue& catalogue);

private:
    void addSection(QVBoxLayout* layout, const CitationSection& section);
    void addLine(QVBoxLayout* layout, const TemplateLine& line);
    void addNote(QVBoxLayout* layout, const TemplatePiece& piece);
};

} // namespace norq
