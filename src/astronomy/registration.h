#pragma once

namespace norq {

class ScreenCatalogue;

// The screens of this helper, registered by form name.
void registerAstronomyScreens(ScreenCatalogue& catalogue);

} // namespace norq
