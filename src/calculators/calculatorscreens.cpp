#include "calculatorscreens.h"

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
    catalogue.registerScreen(QStringLiteral("frmPhysicsMain"),
                             [](ScreenCatalogue& c) { return new PhysicsMainScreen(c); });
    catalogue.registerScreen(QStringLiteral("Math"),
                             [](ScreenCatalogue& c) { return new MathMainScreen(c); });
    catalogue.registerScreen(QStringLiteral("Numerals"),
                             [](ScreenCatalogue& c) { return new NumeralsScreen(c); });
    catalogue.registerScreen(QStringLiteral("Chem2"),
                             [](ScreenCatalogue& c) { return new EquationListScreen(c); });
}

} // namespace norq
