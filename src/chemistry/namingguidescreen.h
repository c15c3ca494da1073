#pragma once

// One naming guide (Ionic, Terms or Covalent) built from its row: a reading screen of
// fixed, wrapped texts in frames, with a Back button, the File menu whose Exit asks the
// chemistry quit question, and the About entry that opens the chemistry About window
// beside the guide.

#include "shell/screen.h"

class QBoxLayout;
class QGroupBox;
class QPushButton;

namespace norq {

struct GuideFrame;
struct GuideList;
struct NamingGuideDefinition;

class NamingGuideScreen final : public Screen {
    Q_OBJECT
public:
    NamingGuideScreen(const NamingGuideDefinition& definition, ScreenCatalogue& catalogue);

private:
    QPushButton* makeBack(QWidget* parent);
    QGroupBox* makeFrame(const GuideFrame& frame, QWidget* parent);
    // The list's heading and box, with the frame's examples and the Back button beside them.
    void addList(QBoxLayout* lines, const GuideList& list, const GuideFrame& frame,
                 QWidget* parent);

    const NamingGuideDefinition& m_definition;
};

} // namespace norq
