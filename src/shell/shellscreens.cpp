#include "shell/shellscreens.h"

#include "shell/chemistryaboutwindow.h"
#include "shell/hubscreen.h"
#include "shell/screencatalogue.h"
#include "shell/splashscreen.h"

namespace norq {

void registerShellScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("frmSplash"),
                             [](ScreenCatalogue& c) { return new SplashScreen(c); });
    catalogue.registerScreen(QStringLiteral("frmHomeworkMain"),
                             [](ScreenCatalogue& c) { return new HubScreen(c); });
    catalogue.registerScreen(QStringLiteral("Form6"),
                             [](ScreenCatalogue& c) { return new ChemistryAboutWindow(c); });
}

} // namespace norq
