#include "calculatordefinition.h"

#include <algorithm>
#include <iterator>

namespace norq {

const std::vector<CalculatorDefinition>& calculatorDefinitions() {
    static const std::vector<CalculatorDefinition> all = [] {
        std::vector<CalculatorDefinition> rows = physicsCalculators();
        for (std::vector<CalculatorDefinition> part :
             {mathCalculators(), chemicalEquationCalculators()})
            rows.insert(rows.end(), std::make_move_iterator(part.begin()),
                        std::make_move_iterator(part.end()));
        return rows;
    }();
    return all;
}

std::vector<const CalculatorDefinition*> calculatorsListedOn(const QString& listForm) {
    std::vector<const CalculatorDefinition*> listed;
    for (const CalculatorDefinition& definition : calculatorDefinitions()) {
        if (definition.parent == listForm)
            listed.push_back(&definition);
    }
    return listed;
}

QString boxDescription(const QString& symbol, const QString& quantity, const QString& unit) {
    const QString described = symbol + QStringLiteral(" — ") + quantity;
    return unit.isEmpty() ? described : described + QStringLiteral(", in ") + unit;
}

QString workedUnit(const CalculatorDefinition& definition) {
    const bool everyInputHasOne =
        std::all_of(definition.inputs.cbegin(), definition.inputs.cend(),
                    [](const CalculatorInput& input) { return !input.unit.isEmpty(); });
    return everyInputHasOne ? definition.resultUnit : QString();
}

QString listCaption(const CalculatorDefinition& definition) {
    return definition.listButton.caption.isEmpty() ? definition.title
                                                   : definition.listButton.caption;
}

std::vector<NavigationEntry> listEntries(const QString& listForm) {
    std::vector<NavigationEntry> entries;
    for (const CalculatorDefinition* definition : calculatorsListedOn(listForm)) {
        entries.push_back({.control = definition->listButton.control,
                           .caption = listCaption(*definition),
                           .opens = definition->formName,
                           .span = definition->listButton.spansColumns ? 2 : 1});
    }
    return entries;
}

} // namespace norq
