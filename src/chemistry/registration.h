#pragma once

namespace norq {

class ScreenCatalogue;

// The chemistry helper's screens: its main screen, the periodic table, the molar mass and
// element-weight calculators, the three naming guides and the About window Form6.
void registerChemistryScreens(ScreenCatalogue& catalogue);

} // namespace norq
