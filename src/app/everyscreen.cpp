#include "everyscreen.h"

#include "astronomy/astronomyscreens.h"
#include "calculators/calculatorscreens.h"
#include "chemistry/chemistryscreens.h"
#include "history/historyscreens.h"
#include "livehelp/livehelpscreens.h"
#include "reference/referencescreens.h"
#include "shell/shellscreens.h"

namespace norq {

void registerEveryScreen(ScreenCatalogue& catalogue) {
    registerShellScreens(catalogue);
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
