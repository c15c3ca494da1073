#include "historyscreens.h"

#include "amendmentscreen.h"
#include "canadascreen.h"
#include "civilwarscreen.h"
#include "historymainscreen.h"
#include "monarchpages.h"
#include "shell/screencatalogue.h"
#include "tudormainscreen.h"

namespace norq {

void registerHistoryScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("frmHistoryMain"),
                             [](ScreenCatalogue& c) { return new HistoryMainScreen(c); });
    catalogue.registerScreen(QStringLiteral("Canada"),
                             [](ScreenCatalogue& c) { return new CanadaScreen(c); });
    catalogue.registerScreen(QStringLiteral("Ammendment"),
                             [](ScreenCatalogue& c) { return new AmendmentScreen(c); });
    catalogue.registerScreen(QStringLiteral("TudorMain"),
                             [](ScreenCatalogue& c) { return new TudorMainScreen(c); });
    catalogue.registerScreen(QStringLiteral("AmericanCivilWar"),
                             [](ScreenCatalogue& c) { return new CivilWarScreen(c); });
    registerMonarchPages(catalogue);
}

} // namespace norq
