#pragma once

// The molar mass of a typed formula: the formula parsed (formulaparser.h), the atomic
// weights of all its symbols asked of the element database in one query, and each
// element's share of the whole. A symbol the database does not know is a problem of the
// formula, named with its place like the parser's own.

#include "elements/elementstore.h"
#include "elements/formulaparser.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace norq {

struct ElementShare {
    QString symbol;
    long long atoms = 0;
    double atomicWeight = 0.0;
    double mass = 0.0;    // atoms × atomicWeight
    double percent = 0.0; // of the molar mass
};

struct FormulaMass {
    std::vector<ElementShare> elements; // in the order the formula first names them
    double molarMass = 0.0;
    std::optional<FormulaProblem> problem; // what is wrong with the formula
    std::optional<StoreFailure> failure;   // what went wrong in the database

    bool ok() const { return !problem && !failure; }
};

// The weighing of parsed atoms with the masses given by symbol; a symbol without a mass
// makes the problem.
FormulaMass weighAtoms(const ParsedFormula& formula, const QHash<QString, double>& masses);

// Parses `typed`, asks `databaseFile` once for its symbols' masses and weighs them. A
// formula with a problem asks nothing.
FormulaMass weighFormula(const QString& databaseFile, QStringView typed);

// The shares' percents as texts with `decimals` places that add up to exactly 100: each
// rounded down, then the largest remainders rounded up. Shares that are not parts of a
// positive whole are rounded one by one.
QStringList percentTexts(const std::vector<ElementShare>& shares, int decimals);

} // namespace norq
