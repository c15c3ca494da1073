#pragma once

namespace norq {

class ScreenCatalogue;

// The screens of this helper, registered by form name.
void registerReferenceScreens(ScreenCatalogue& catalogue);

} // namespace norq
