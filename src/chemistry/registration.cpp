/*
 * Registers every chemistry screen with the catalogue: six screen classes by type, then one
 * NamingGuideScreen for each naming guide definition, each built from its definition.
 */
#include "chemistry/registration.h"

#include "chemistry/chemistryaboutwindow.h"
#include "chemistry/chemistrymainscreen.h"
#include "chemistry/formulamassscreen.h"
#include "chemistry/molarmassscreen.h"
#include "chemistry/namingguidedefinition.h"
#include "chemistry/namingguidescreen.h"
#include "chemistry/periodictablescreen.h"
#include "chemistry/weightcompoundscreen.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerChemistryScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen<ChemistryMainScreen>();
    catalogue.registerScreen<MolarMassScreen>();
    catalogue.registerScreen<FormulaMassScreen>();
    catalogue.registerScreen<PeriodicTableScreen>();
    catalogue.registerScreen<WeightCompoundScreen>();
    catalogue.registerScreen<ChemistryAboutWindow>();
    for (const NamingGuideDefinition& definition : namingGuideDefinitions()) {
        // The factory captures the definition by reference, so it relies on the definitions
        // outliving every later call of this factory by the catalogue.
        catalogue.registerScreen(definition.formName, [&definition](ScreenCatalogue& c) {
            return new NamingGuideScreen(definition, c);
        });
    }
}

} // namespace norq
