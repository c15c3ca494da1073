#include "chemistry/formulahints.h"

#include "elements/elementfinder.h"

namespace norq {
namespace {

// The letters of `typed` from character index `from`, at most `most` of them.
QString lettersFrom(QStringView typed, qsizetype from, qsizetype most) {
    QString letters;
    for (qsizetype i = from; i >= 0 && i < typed.size() && letters.size() < most; ++i) {
        const char16_t c = typed[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            break;
        letters += QChar(c);
    }
    return letters;
}

QString capitalised(const QString& letters) {
    return letters.left(1).toUpper() + letters.mid(1).toLower();
}

} // namespace

QString formulaHint(QStringView typed, const FormulaProblem& problem) {
    const qsizetype at = indexOfPosition(typed, problem.position);
    if (problem.kind == FormulaProblemKind::UnknownSymbol) {
        if (const ElementRecord* named = elementNamed(problem.text))
            return QStringLiteral("%1 is written %2.").arg(named->name, named->currentSymbol);
        // "CL": the C read as carbon, the L as a symbol of its own.
        const QString joined = capitalised(lettersFrom(typed, at - 1, 2));
        if (problem.text.size() == 1 && joined.size() == 2) {
            if (const ElementRecord* element = elementWithSymbol(joined))
                return QStringLiteral("A symbol's second letter is small: %1 is %2.")
                    .arg(element->name.toLower(), element->currentSymbol);
        }
        return QStringLiteral("Letter case matters: Co is cobalt, CO is carbon and oxygen.");
    }
    if (problem.kind == FormulaProblemKind::SmallLetter) {
        // "carbon": a name typed in small letters, not the symbols its first letters make.
        if (const ElementRecord* named = elementNamed(lettersFrom(typed, at, typed.size())))
            return QStringLiteral("%1 is written %2.").arg(named->name, named->currentSymbol);
        for (qsizetype length = 3; length >= 1; --length) {
            const QString letters = lettersFrom(typed, at, length);
            if (letters.size() != length)
                continue;
            if (const ElementRecord* element = elementWithSymbol(capitalised(letters)))
                return QStringLiteral("Symbols begin with a capital letter: %1 is %2.")
                    .arg(element->name.toLower(), element->currentSymbol);
        }
    }
    return {};
}

} // namespace norq
