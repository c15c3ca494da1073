/*
 * Turns typed text into an element record by trying, in turn, a whole number, a symbol, the full
 * name and then the beginning of a name, stopping at the first step that finds anything. Each
 * scanning step goes through lowestNumbered, so when several records match, the one with the
 * smallest atomic number wins. elementWithSymbol uses the same scan with an exact, case-sensitive
 * comparison.
 */
#include "elements/elementfinder.h"

namespace norq {
namespace {

// Scans every record and keeps the matching one with the smallest atomic number. Because the
// comparison is strict, the earlier record wins a tie. Returns null when nothing matches.
template <typename Matches>
const ElementRecord* lowestNumbered(const std::vector<ElementRecord>& records, Matches matches) {
    const ElementRecord* found = nullptr;
    for (const ElementRecord& record : records) {
        if (matches(record) && (!found || record.atomicNumber < found->atomicNumber))
            found = &record;
    }
    return found;
}

} // namespace

const ElementRecord* findElement(QStringView typed, const std::vector<ElementRecord>& records) {
    const QStringView wanted = typed.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    const auto same = [wanted](const QString& text) {
        return wanted.compare(text, Qt::CaseInsensitive) == 0;
    };
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    // Text that reads as a whole number is looked up only as an atomic number. If no record has
    // that number the result is null, and symbols and names are not tried.
    if (isNumber)
        return lowestNumbered(records, [number](const ElementRecord& record) {
            return record.atomicNumber == number;
        });
    if (const ElementRecord* bySymbol = lowestNumbered(records, [&](const ElementRecord& record) {
            return same(record.symbol) || same(record.currentSymbol);
        }))
        return bySymbol;
    // elementNamed returns the first match in table order, not the lowest numbered one.
    if (const ElementRecord* byName = elementNamed(wanted, records))
        return byName;
    // The symbol step runs first, so text that is a whole symbol, such as "Ca", never gets here.
    return lowestNumbered(records, [wanted](const ElementRecord& record) {
        return record.name.startsWith(wanted, Qt::CaseInsensitive);
    });
}

const ElementRecord* elementWithSymbol(QStringView symbol,
                                       const std::vector<ElementRecord>& records) {
    // Letter case counts here: "co" matches no symbol where "Co" does.
    return lowestNumbered(records, [symbol](const ElementRecord& record) {
        return symbol == record.symbol || symbol == record.currentSymbol;
    });
}

} // namespace norq
