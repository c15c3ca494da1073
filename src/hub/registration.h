#pragma once

namespace norq {

class ScreenCatalogue;

// The splash and the hub.
void registerHubScreens(ScreenCatalogue& catalogue);

} // namespace norq
