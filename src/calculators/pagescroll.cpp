/*
 * Places the physics list's buttons (stackedTops), bounds its scroll (scrollMaximumFor), converts
 * twips to pixels (TwipScale) and applies Page Up and Page Down to the scroll state
 * (checkKeyCode).
 */
#include "pagescroll.h"

#include "numbers/numericconversions.h"

#include <algorithm>
#include <cmath>

namespace norq {
namespace {

constexpr int borderOverlap = 15;
constexpr int unscrolledEnd = 25;
constexpr double laidOutTwipsPerPixel = 12.0;

} // namespace

TwipScale::TwipScale(double fontRatio)
    : m_twipsPerPixel(laidOutTwipsPerPixel / std::max(1.0, fontRatio)) {}

int TwipScale::pixels(int twips) const {
    return int(std::lround(twips / m_twipsPerPixel));
}

int TwipScale::twips(int pixels) const {
    return int(std::lround(pixels * m_twipsPerPixel));
}

std::vector<int> stackedTops(std::span<const int> heights) {
    std::vector<int> tops;
    int top = 0;
    for (const int height : heights) {
        tops.push_back(top);
        top += height - borderOverlap;
    }
    return tops;
}

int scrollMaximumFor(int listBottom, int windowHeight) {
    // A list ending at 5535 in a window 3360 high gives 5535 − 3360 − 25 = 2150, the default
    // maximum.
    return listBottom - windowHeight - unscrolledEnd;
}

PageScrollState checkKeyCode(int keyCode, PageScrollState state, PageScrollGeometry geometry) {
    if (keyCode != keyCodePageUp && keyCode != keyCodePageDown)
        return state;

    const FloatingPointCheck check;
    const double page = std::nearbyint(double(geometry.page));
    const double offset = -double(state.top);
    double target = keyCode == keyCodePageDown ? offset + page : offset - page;
    if (!check.passed(target))
        return state;

    // From {0, 0}, Page Down aims at 3360, is clamped to 2150 and leaves top −2150 and value 2150.
    // Page Up then aims at −1210, which becomes 0.
    if (target > geometry.maximum) {
        target = geometry.maximum;
        state.top = -geometry.maximum;
    }
    const int value = target > 0 ? int(std::nearbyint(target)) : 0;
    if (value != state.value) {
        // The scroll bar's change moves the panel to the new value.
        state.value = value;
        state.top = -value;
    }
    return state;
}

} // namespace norq
