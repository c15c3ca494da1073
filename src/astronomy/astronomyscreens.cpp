#include "astronomyscreens.h"

#include "astronomyaboutwindow.h"
#include "astronomymainscreen.h"
#include "bodydefinition.h"
#include "bodypage.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerAstronomyScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("Astronomy"),
                             [](ScreenCatalogue& c) { return new AstronomyMainScreen(c); });
    for (const BodyDefinition& body : bodyDefinitions()) {
        catalogue.registerScreen(body.formName,
                                 [&body](ScreenCatalogue& c) { return new BodyPage(body, c); });
    }
    catalogue.registerScreen(QStringLiteral("AboutAstro"),
                             [](ScreenCatalogue& c) { return new AstronomyAboutWindow(c); });
}

} // namespace norq
