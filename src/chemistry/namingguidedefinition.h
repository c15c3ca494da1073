#pragma once

// The rows of the naming-guide family: Ionic, Terms and Covalent, three reading screens of
// fixed texts on naming compounds. NamingGuideScreen builds any row. Ionic and Covalent open
// from the chemistry main screen and go back to it; Terms opens only from Ionic and goes
// back to Ionic.

#include "shell/screenparts.h"

#include <QString>

#include <optional>
#include <vector>

namespace norq {

// One fixed text. The members of a control array share its name and carry their index.
struct GuideText {
    QString control;
    QString text;
    int index = -1; // -1: not a member of an array
};

// Where a frame stands on its page. A Left frame and the Right frame after it share a row,
// the left one the wider.
enum class GuidePlace { Across, Left, Right };

// A heading over a read-only box that holds a list, every line break kept.
struct GuideList {
    GuideText heading;
    QString box;
    QString boxName; // the box's accessible name
    QString text;    // as the box holds it, lines ended by CR LF
};

struct GuideFrame {
    QString control;
    QString caption;
    std::vector<GuideText> texts; // top to bottom
    // Further examples, a control array: set in a little under the texts, or beside the list
    // where the frame has one.
    std::vector<GuideText> examples = {};
    // A frame with a list also holds the page's Back button, under the examples.
    std::optional<GuideList> list = std::nullopt;
    GuidePlace place = GuidePlace::Across;
    int spacing = 0; // between the texts; 0 leaves it to the style
};

struct NamingGuideDefinition {
    QString formName;
    QString title;
    NavigationEntry back;
    QString backDestination; // how Back describes where it goes
    std::vector<GuideFrame> frames;
    // A button at the head of the right-hand column that opens a further guide.
    std::optional<NavigationEntry> further = std::nullopt;
    // The page is never narrower: the long texts read best at this width.
    int width = 0;
    // Height the window gains goes below the frames rather than into them.
    bool roomBelow = false;
};

// The content of Covalent's prefix box as the box holds it: ten lines, each ended by CR LF,
// the first two with a tab before the line break.
extern const char covalentPrefixList[];

const std::vector<NamingGuideDefinition>& namingGuideDefinitions();

} // namespace norq
