#include "calculatordefinition.h"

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

} // namespace norq
