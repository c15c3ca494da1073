#pragma once

// Every subsystem's screens in one catalogue: the program, the screen benchmark and the
// accessibility sweep all need the whole set, registered the same way.

namespace norq {

class ScreenCatalogue;

void registerEveryScreen(ScreenCatalogue& catalogue);

// The helpers' screens: all but the splash and the hub.
void registerHelperScreens(ScreenCatalogue& catalogue);

} // namespace norq
