#pragma once

namespace norq {

class ScreenCatalogue;

// The splash, the hub and the chemistry About window.
void registerShellScreens(ScreenCatalogue& catalogue);

} // namespace norq
