#include "astronomy/registration.h"

#include "astronomyaboutwindow.h"
#include "astronomymainscreen.h"
#include "bodydefinition.h"
#include "bodypage.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerAstronomyScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen<AstronomyMainScreen>();
    for (const BodyDefinition& body : bodyDefinitions()) {
        catalogue.registerScreen(body.formName,
                                 [&body](ScreenCatalogue& c) { return new BodyPage(body, c); });
    }
    catalogue.registerScreen<AstronomyAboutWindow>();
}

} // namespace norq
