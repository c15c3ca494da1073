#include "historyscreens.h"

#include "shell/screencatalogue.h"

namespace norq {

void registerHistoryScreens(ScreenCatalogue& /*catalogue*/) {}

} // namespace norq
