#pragma once

// Ionic, Terms and Covalent: three reading screens on naming compounds. Ionic and Covalent
// open from the chemistry main screen and go back to it; Terms opens only from Ionic and
// goes back to Ionic.

namespace norq {

class ScreenCatalogue;

// The content of Covalent's prefix box as the box holds it: ten lines, each ended by CR LF,
// the first two with a tab before the line break.
extern const char covalentPrefixList[];

void registerNamingGuideScreens(ScreenCatalogue& catalogue);

} // namespace norq
