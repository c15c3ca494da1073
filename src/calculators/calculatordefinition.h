#pragma once

// One row of the calculator family: everything that makes one formula screen what it is.
// CalculatorScreen builds any row; adding a calculator means adding a row.

#include "calculation/calculation.h"
#include "calculation/formula.h"
#include "shell/screenparts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace norq {

// The button that opens a calculator on its list screen (the row's parent).
struct ListButton {
    QString control;
    // Empty where the button shows the calculator's title.
    QString caption = {};
    // The physics list only: the button's height in twips. That list stands its buttons
    // one below the other, each overlapping the one before by its border.
    int heightTwips = 0;
    // A button the list lays across both of its columns.
    bool spansColumns = false;
};

struct CalculatorInput {
    QString box;      // Text2 to Text4
    QString symbol;   // as the formula writes it: the box's accessible name
    QString quantity; // in words, for the box's tooltip and accessible description
    // The SI unit the formula takes it in; empty where the quantity has none (a count, or
    // a math shape, whose unit is whatever was typed).
    QString unit = {};
};

// "v — velocity, in m/s": what a box holds, for its tooltip and accessible description.
QString boxDescription(const QString& symbol, const QString& quantity, const QString& unit);

struct CalculatorDefinition {
    QString formName;
    QString title;
    Formula heading;
    Formula boxes; // the row of boxes, Text1 and its "=" included
    std::vector<CalculatorInput> inputs;
    QString resultSymbol;
    QString resultQuantity;
    // The result's SI unit where it has one; the worked line writes it after the result
    // only where every input has a unit too.
    QString resultUnit = {};
    // The formula's steps in their exact order, in the formula's own order of symbols (the
    // worked line is written from them); a term without a value when a step failed.
    std::function<Term(Calculation&)> compute;
    QString parent; // the list screen that opens it and that Back returns to
    ListButton listButton;
    QString backCaption;
    QString calculateName = QStringLiteral("Command2");
    QString calculateCaption = QStringLiteral("Calculate");
    // A "Terms of Reference" frame under the formula, when the symbols need explaining.
    QStringList termsOfReference = {};
};

const std::vector<CalculatorDefinition>& calculatorDefinitions();

// The rows a list screen opens, in the order it shows their buttons.
std::vector<const CalculatorDefinition*> calculatorsListedOn(const QString& listForm);

// The unit the worked line writes after the result: empty unless the result and every
// input have one.
QString workedUnit(const CalculatorDefinition& definition);

// The caption of a row's button on its list.
QString listCaption(const CalculatorDefinition& definition);

// The buttons of a two-column list screen, from its rows.
std::vector<NavigationEntry> listEntries(const QString& listForm);

// The three parts of the family, one per list screen.
std::vector<CalculatorDefinition> physicsCalculators();
std::vector<CalculatorDefinition> mathCalculators();
std::vector<CalculatorDefinition> chemicalEquationCalculators();

} // namespace norq
