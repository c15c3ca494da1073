#include "chemistryscreens.h"

#include "chemistrymainscreen.h"
#include "molarmassscreen.h"
#include "namingguides.h"
#include "periodictablescreen.h"
#include "shell/screencatalogue.h"
#include "weightcompoundscreen.h"

namespace norq {

void registerChemistryScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("frmChemistry"),
                             [](ScreenCatalogue& c) { return new ChemistryMainScreen(c); });
    catalogue.registerScreen(QStringLiteral("MolarMass"),
                             [](ScreenCatalogue& c) { return new MolarMassScreen(c); });
    catalogue.registerScreen(QStringLiteral("Periodic"),
                             [](ScreenCatalogue& c) { return new PeriodicTableScreen(c); });
    registerNamingGuideScreens(catalogue);
    registerWeightCompoundScreen(catalogue);
}

} // namespace norq
