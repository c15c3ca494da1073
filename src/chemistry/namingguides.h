#pragma once

// Ionic, Terms and Covalent: the naming guides.

namespace norq {

class ScreenCatalogue;

void registerNamingGuideScreens(ScreenCatalogue& catalogue);

} // namespace norq
