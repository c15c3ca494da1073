#pragma once

namespace norq {

class ScreenCatalogue;

// The chemistry helper's screens.
void registerChemistryScreens(ScreenCatalogue& catalogue);

} // namespace norq
