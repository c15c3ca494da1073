#include "referencescreens.h"

#include "shell/screencatalogue.h"

namespace norq {

void registerReferenceScreens(ScreenCatalogue& /*catalogue*/) {}

} // namespace norq
