#pragma once

// One row of the calculator family: everything that makes one formula screen what it is.
// CalculatorScreen builds any row; adding a calculator means adding a row.

#include "calculation.h"
#include "formula.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace norq {

struct CalculatorInput {
    QString box;      // Text2 to Text4
    QString symbol;   // as the formula writes it: the box's accessible name
    QString quantity; // in words: the box's accessible description
};

struct CalculatorDefinition {
    QString formName;
    QString title;
    Formula heading;
    Formula boxes; // the row of boxes, Text1 and its "=" included
    std::vector<CalculatorInput> inputs;
    QString resultSymbol;
    QString resultQuantity;
    // The formula's steps in their exact order; nothing when a conversion failed.
    std::function<std::optional<double>(Calculation&)> compute;
    QString parent;
    QString backCaption;
    QString calculateName = QStringLiteral("Command2");
    QString calculateCaption = QStringLiteral("Calculate");
    // A "Terms of Reference" frame under the formula, when the symbols need explaining.
    QStringList termsOfReference = {};
};

const std::vector<CalculatorDefinition>& calculatorDefinitions();

// The three parts of the family, one per list screen.
std::vector<CalculatorDefinition> physicsCalculators();
std::vector<CalculatorDefinition> mathCalculators();
std::vector<CalculatorDefinition> chemicalEquationCalculators();

} // namespace norq
