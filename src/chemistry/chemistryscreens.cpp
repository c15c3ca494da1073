#include "chemistryscreens.h"

#include "chemistrymainscreen.h"
#include "namingguides.h"
#include "shell/screencatalogue.h"
#include "weightcompoundscreen.h"

namespace norq {

void registerChemistryScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("frmChemistry"),
                             [](ScreenCatalogue& c) { return new ChemistryMainScreen(c); });
    registerNamingGuideScreens(catalogue);
    registerWeightCompoundScreen(catalogue);
}

} // namespace norq
