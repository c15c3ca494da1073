#include "everyscreen.h"

#include "astronomy/registration.h"
#include "calculators/registration.h"
#include "chemistry/registration.h"
#include "history/registration.h"
#include "hub/registration.h"
#include "livehelp/registration.h"
#include "reference/registration.h"

namespace norq {

void registerEveryScreen(ScreenCatalogue& catalogue) {
    registerHubScreens(catalogue);
    registerHelperScreens(catalogue);
}

void registerHelperScreens(ScreenCatalogue& catalogue) {
    registerCalculatorScreens(catalogue);
    registerChemistryScreens(catalogue);
    registerHistoryScreens(catalogue);
    registerAstronomyScreens(catalogue);
    registerReferenceScreens(catalogue);
    registerLiveHelpScreens(catalogue);
}

} // namespace norq
