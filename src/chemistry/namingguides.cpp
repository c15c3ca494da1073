#include "namingguides.h"

#include "shell/screencatalogue.h"

namespace norq {

void registerNamingGuideScreens(ScreenCatalogue& /*catalogue*/) {}

} // namespace norq
