#pragma once

// How Live Help joins the program: its one screen, "Chat", registered by form name in the
// screen catalogue. The window (chatscreen.h) brings its own session (chatsession.h), so
// registering the screen is all the program needs to know.

#include "livehelp/wireformat.h"

#include <cstdint>

namespace norq {

class ScreenCatalogue;

// Tests pass the port of a server of their own.
void registerLiveHelpScreens(ScreenCatalogue& catalogue, std::uint16_t serverPort = wire::chatPort);

} // namespace norq
