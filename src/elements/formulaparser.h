#pragma once

// A chemical formula as a student types it, parsed into the number of atoms of each element
// symbol it names. Pure text work: whether a symbol names an element is the element
// database's question (see formulamass.h), so the parse keeps where each symbol first
// stands, for the message that names an unknown one.
//
// What it reads: symbols with their letter case significant (Co is cobalt, CO carbon and
// oxygen), counts after a symbol or a closing bracket, ( ) and [ ] groups nested to any
// depth, hydrate dots (·, . or *) each starting a part with an optional leading count
// (CuSO4·5H2O), blanks between tokens, and a trailing charge that counts for nothing
// (SO4^2-, SO4 2-, NH4+). Counts may be written with subscript digits (H₂O).
//
// Positions count the characters of the typed text from 1, a character outside the Basic
// Multilingual Plane as one.

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace norq {

enum class FormulaProblemKind {
    Empty,               // nothing but blanks, or only a charge
    UnexpectedCharacter, // a character no formula holds
    SmallLetter,         // a small letter that begins no symbol
    UnclosedBracket,     // an opening bracket never closed
    UnopenedBracket,     // a closing bracket with nothing open
    MismatchedBracket,   // "(" closed by "]" or "[" by ")"
    EmptyBrackets,       // "()" or "[]"
    CountOfNothing,      // a count after another count, an opening bracket or alone
    ZeroCount,           // a count of 0
    NothingBeforeDot,    // a hydrate dot at the start or after another dot
    NothingAfterDot,     // a hydrate dot at the end (a count after it is CountOfNothing)
    TooManyAtoms,        // counts past maxAtomsOfOneElement
    UnknownSymbol,       // a symbol the element database does not know (not the parser's)
};

struct FormulaProblem {
    FormulaProblemKind kind = FormulaProblemKind::Empty;
    qsizetype position = 0; // from 1; 0 where the problem has no place (an empty formula)
    QString text;           // the characters concerned, as typed

    // One line for the student, naming the place.
    QString message() const;
    bool operator==(const FormulaProblem&) const = default;
};

struct AtomCount {
    QString symbol;
    long long count = 0;
    qsizetype position = 0; // where the symbol first stands, from 1
    bool operator==(const AtomCount&) const = default;
};

// No formula a person types comes near this; it keeps every product of counts exact.
inline constexpr long long maxAtomsOfOneElement = 1'000'000'000'000LL;

struct ParsedFormula {
    std::vector<AtomCount> atoms; // each symbol once, in the order of first appearance
    std::optional<FormulaProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// The atoms of `typed`, or the first problem in it (no atoms then).
ParsedFormula parseFormula(QStringView typed);

// Where in `typed` the character at `position` (from 1, as a problem counts) begins: a
// surrogate pair is one character. The text's end for a position past it.
qsizetype indexOfPosition(QStringView typed, qsizetype position);

} // namespace norq
