#include "astronomyscreens.h"

#include "shell/screencatalogue.h"

namespace norq {

void registerAstronomyScreens(ScreenCatalogue& /*catalogue*/) {}

} // namespace norq
