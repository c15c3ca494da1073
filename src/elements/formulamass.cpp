/*
 * Turns a parsed formula and a map from symbol to mass into each element's share and the molar
 * mass. weighFormula collects the formula's symbols, makes one database lookup and passes the
 * masses on to weighAtoms. percentTexts formats the shares so that the printed percents add up to
 * 100, using largest-remainder rounding.
 */
#include "elements/formulamass.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace norq {

FormulaMass weighAtoms(const ParsedFormula& formula, const QHash<QString, double>& masses) {
    FormulaMass result;
    result.problem = formula.problem;
    // A problem found by the parser passes straight through, with no elements.
    if (result.problem)
        return result;
    for (const AtomCount& atoms : formula.atoms) {
        // The masses are keyed by the symbol text exactly as it was asked for, so each parsed
        // symbol finds its own entry.
        const auto mass = masses.constFind(atoms.symbol);
        // The atoms come in the order of their first place, so the first missing is the
        // earliest in the text.
        if (mass == masses.constEnd()) {
            result.problem = FormulaProblem{.kind = FormulaProblemKind::UnknownSymbol,
                                            .position = atoms.position,
                                            .text = atoms.symbol};
            // A weighing that fails carries no partial shares.
            result.elements.clear();
            return result;
        }
        result.elements.push_back({.symbol = atoms.symbol,
                                   .atoms = atoms.count,
                                   .atomicWeight = *mass,
                                   .mass = double(atoms.count) * *mass});
        result.molarMass += result.elements.back().mass;
    }
    for (ElementShare& share : result.elements)
        share.percent = result.molarMass != 0.0 ? share.mass / result.molarMass * 100.0 : 0.0;
    return result;
}

FormulaMass weighFormula(const QString& databaseFile, QStringView typed) {
    const ParsedFormula formula = parseFormula(typed);
    // The empty map is never consulted: weighAtoms returns as soon as it sees the problem.
    if (!formula.ok())
        return weighAtoms(formula, {});
    QStringList symbols;
    // formula.atoms holds each symbol only once, so each symbol is bound only once in the query.
    symbols.reserve(qsizetype(formula.atoms.size()));
    for (const AtomCount& atoms : formula.atoms)
        symbols << atoms.symbol;
    const MassesLookup lookup = lookUpAtomicMasses(databaseFile, symbols);
    // A database failure gives a result with failure set, no problem and no elements.
    if (lookup.failure) {
        FormulaMass failed;
        failed.failure = lookup.failure;
        return failed;
    }
    return weighAtoms(formula, lookup.masses);
}

QStringList percentTexts(const std::vector<ElementShare>& shares, int decimals) {
    const double scale = std::pow(10.0, decimals);
    QStringList texts;
    double total = 0.0;
    bool partsOfAWhole = true;
    for (const ElementShare& share : shares) {
        partsOfAWhole = partsOfAWhole && std::isfinite(share.percent) && share.percent >= 0.0;
        total += share.percent;
    }
    // This falls back to rounding each share on its own when a percent is negative or not finite,
    // or when the total is more than 1e-6 away from 100.
    if (!partsOfAWhole || std::abs(total - 100.0) > 1e-6) {
        for (const ElementShare& share : shares)
            texts << QString::number(share.percent, 'f', decimals);
        return texts;
    }
    std::vector<long long> units;
    std::vector<double> remainders;
    for (const ElementShare& share : shares) {
        // Worked example with 1 decimal: 11.19 and 88.81 scale to 111.9 and 888.1. These floor to
        // 111 and 888, which sum to 999 of 1000. The one missing unit goes to the larger remainder
        // (0.9), which gives "11.2" and "88.8".
        const double scaled = share.percent * scale;
        units.push_back((long long)std::floor(scaled));
        remainders.push_back(scaled - std::floor(scaled));
    }
    std::vector<std::size_t> order(shares.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort is stable, so when remainders are equal the share that comes first gets the extra
    // unit.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    const long long whole = std::llround(100.0 * scale);
    long long missing = whole - std::accumulate(units.begin(), units.end(), 0LL);
    // Each share gets at most one extra unit, handed out in order of its remainder.
    for (std::size_t i = 0; missing > 0 && i < order.size(); ++i, --missing)
        ++units[order[i]];
    for (const long long unit : units)
        texts << QString::number(double(unit) / scale, 'f', decimals);
    return texts;
}

} // namespace norq
