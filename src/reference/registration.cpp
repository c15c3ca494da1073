#include "reference/registration.h"

#include "citationbuilderscreen.h"
#include "citationguidescreen.h"
#include "referencemainscreen.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerReferenceScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen<ReferenceMainScreen>();
    catalogue.registerScreen<CitationBuilderScreen>();
    for (const CitationGuideDefinition& guide : citationGuides())
        catalogue.registerScreen(guide.formName, [&guide](ScreenCatalogue& c) {
            return new CitationGuideScreen(guide, c);
        });
}

} // namespace norq
