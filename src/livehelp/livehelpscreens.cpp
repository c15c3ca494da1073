#include "livehelpscreens.h"

#include "shell/screencatalogue.h"

namespace norq {

void registerLiveHelpScreens(ScreenCatalogue& /*catalogue*/) {}

} // namespace norq
