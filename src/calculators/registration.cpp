#include "calculators/registration.h"

#include "calculatorscreen.h"
#include "equationlistscreen.h"
#include "mathmainscreen.h"
#include "numeralsscreen.h"
#include "physicsmainscreen.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerCalculatorScreens(ScreenCatalogue& catalogue) {
    for (const CalculatorDefinition& definition : calculatorDefinitions()) {
        catalogue.registerScreen(definition.formName, [&definition](ScreenCatalogue& c) {
            return new CalculatorScreen(definition, c);
        });
    }
    catalogue.registerScreen<PhysicsMainScreen>();
    catalogue.registerScreen<MathMainScreen>();
    catalogue.registerScreen<NumeralsScreen>();
    catalogue.registerScreen<EquationListScreen>();
}

} // namespace norq
