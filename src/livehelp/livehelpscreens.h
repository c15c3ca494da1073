#pragma once

#include "livehelp/wireformat.h"

#include <cstdint>

namespace norq {

class ScreenCatalogue;

// The screens of this helper, registered by form name. Tests pass the port of a server
// of their own.
void registerLiveHelpScreens(ScreenCatalogue& catalogue, std::uint16_t serverPort = wire::chatPort);

} // namespace norq
