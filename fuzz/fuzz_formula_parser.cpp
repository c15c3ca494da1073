// libFuzzer target for the formula parser: no input crashes it or makes it loop, a problem
// names a place inside the text, and the atom counts of a formula are the sum of its parts:
// where A and B parse and "A·B" parses too, its counts are A's and B's added; where
// "(A)n" parses, its counts are n times A's. The input is split at its first NUL byte
// into A and B (no NUL: B is empty and only A's own promises are checked).

#include "elements/formulaparser.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

QHash<QString, long long> countsOf(const norq::ParsedFormula& formula) {
    QHash<QString, long long> counts;
    for (const norq::AtomCount& atoms : formula.atoms)
        counts[atoms.symbol] += atoms.count;
    return counts;
}

// The promises every parse keeps, whatever its text.
void checkAlone(const QString& text, const norq::ParsedFormula& formula) {
    if (formula.problem) {
        check(formula.atoms.empty());
        check(formula.problem->position >= 0 && formula.problem->position <= text.size());
        check(formula.problem->position > 0 ||
              formula.problem->kind == norq::FormulaProblemKind::Empty);
        check(!formula.problem->message().isEmpty());
        return;
    }
    check(!formula.atoms.empty());
    // Each symbol once, counted at least once, standing where the parse says it does.
    check(countsOf(formula).size() == qsizetype(formula.atoms.size()));
    for (const norq::AtomCount& atoms : formula.atoms) {
        check(atoms.count >= 1 && atoms.count <= norq::maxAtomsOfOneElement);
        check(atoms.position >= 1 && atoms.position <= text.size());
        check(!atoms.symbol.isEmpty() && atoms.symbol.at(0).isUpper());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString a = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString b = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));

    const norq::ParsedFormula first = norq::parseFormula(a);
    checkAlone(a, first);
    if (split < 0 || !first.ok())
        return 0;
    const norq::ParsedFormula second = norq::parseFormula(b);
    checkAlone(b, second);
    if (!second.ok())
        return 0;

    const QString joined = a + QStringLiteral("·") + b;
    const norq::ParsedFormula both = norq::parseFormula(joined);
    checkAlone(joined, both);
    if (both.ok()) {
        QHash<QString, long long> sum = countsOf(first);
        for (const norq::AtomCount& atoms : second.atoms)
            sum[atoms.symbol] += atoms.count;
        check(countsOf(both) == sum);
    }

    const QString grouped = QStringLiteral("(") + a + QStringLiteral(")3");
    const norq::ParsedFormula thrice = norq::parseFormula(grouped);
    checkAlone(grouped, thrice);
    if (thrice.ok()) {
        QHash<QString, long long> tripled = countsOf(first);
        for (long long& count : tripled)
            count *= 3;
        check(countsOf(thrice) == tripled);
    }
    return 0;
}
