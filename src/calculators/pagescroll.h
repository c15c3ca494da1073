#pragma once

// The arithmetic of the physics list's page keys, in twips as the list is laid out:
// a window 3360 high over a panel that scrolls from 0 to 2150.

namespace norq {

struct PageScrollState {
    int value = 0; // the scroll bar's value
    int top = 0;   // the panel's top inside its window: minus the offset shown
};

struct PageScrollGeometry {
    int page = 3360; // the scroll bar's height, equal to the window's
    int maximum = 2150;
};

inline constexpr int keyCodePageUp = 33;
inline constexpr int keyCodePageDown = 34;

// The state after a key: Page Up and Page Down move by a page within the range (a target
// past the end also moves the panel to the end at once); every other key changes nothing.
PageScrollState checkKeyCode(int keyCode, PageScrollState state, PageScrollGeometry geometry = {});

} // namespace norq
