#pragma once

// The arithmetic of the physics list, in twips as the list is laid out: where its buttons
// stand, how far its panel scrolls, and what the page keys do. With its fourteen
// calculators the list is a window 3360 high over a panel that scrolls from 0 to 2150.

#include <span>
#include <vector>

namespace norq {

struct PageScrollState {
    int value = 0; // the scroll bar's value
    int top = 0;   // the panel's top inside its window: minus the offset shown
};

struct PageScrollGeometry {
    int page = 3360; // the scroll bar's height, equal to the window's
    int maximum = 2150;
};

// The top of each button of the list, for buttons of `heights` from the top: each stands
// below the one before, overlapping it by its 15-twip border.
std::vector<int> stackedTops(std::span<const int> heights);

// How far the panel scrolls for a list whose last button ends at `listBottom`: the list's
// height less the window's, stopping 25 twips short of the list's end.
int scrollMaximumFor(int listBottom, int windowHeight);

// Twips to pixels and back: 12 twips a pixel at the font the list was laid out for, and
// proportionally fewer where the font is taller, so that the list grows with its captions.
class TwipScale {
public:
    // `fontRatio`: the font's height over the height the list was laid out for; a smaller
    // font keeps the laid-out size.
    explicit TwipScale(double fontRatio = 1.0);

    int pixels(int twips) const;
    int twips(int pixels) const;

private:
    double m_twipsPerPixel;
};

inline constexpr int keyCodePageUp = 33;
inline constexpr int keyCodePageDown = 34;

// The state after a key: Page Up and Page Down move by a page within the range (a target
// past the end also moves the panel to the end at once); every other key changes nothing.
PageScrollState checkKeyCode(int keyCode, PageScrollState state, PageScrollGeometry geometry = {});

} // namespace norq
