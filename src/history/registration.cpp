#include "history/registration.h"

#include "amendmentscreen.h"
#include "canadascreen.h"
#include "civilwarscreen.h"
#include "historymainscreen.h"
#include "monarchdefinition.h"
#include "monarchpage.h"
#include "shell/screencatalogue.h"
#include "tudormainscreen.h"

namespace norq {

void registerHistoryScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen<HistoryMainScreen>();
    catalogue.registerScreen<CanadaScreen>();
    catalogue.registerScreen<AmendmentScreen>();
    catalogue.registerScreen<TudorMainScreen>();
    catalogue.registerScreen<CivilWarScreen>();
    for (const MonarchDefinition& monarch : monarchDefinitions()) {
        catalogue.registerScreen(monarch.formName, [&monarch](ScreenCatalogue& c) {
            return new MonarchPage(monarch, c);
        });
    }
}

} // namespace norq
