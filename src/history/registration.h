#pragma once

namespace norq {

class ScreenCatalogue;

// The screens of this helper, registered by form name.
void registerHistoryScreens(ScreenCatalogue& catalogue);

} // namespace norq
