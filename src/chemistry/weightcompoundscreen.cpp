#include "weightcompoundscreen.h"

#include "shell/screencatalogue.h"

namespace norq {

void registerWeightCompoundScreen(ScreenCatalogue& /*catalogue*/) {}

} // namespace norq
