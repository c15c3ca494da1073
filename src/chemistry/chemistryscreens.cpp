#include "chemistryscreens.h"

#include "chemistrymainscreen.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerChemistryScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("frmChemistry"),
                             [](ScreenCatalogue& c) { return new ChemistryMainScreen(c); });
}

} // namespace norq
