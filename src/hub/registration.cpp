/*
 * Registers the splash screen and the hub screen types with the catalogue passed in.
 */
#include "hub/registration.h"

#include "hub/hubscreen.h"
#include "hub/splashscreen.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerHubScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen<SplashScreen>();
    catalogue.registerScreen<HubScreen>();
}

} // namespace norq
