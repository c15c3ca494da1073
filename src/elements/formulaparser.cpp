/*
 * Parses a typed chemical formula in four stages. Characters splits the text into code points, so
 * that positions count what a person sees. tokenize turns those into symbols, counts, brackets and
 * hydrate dots, and stops at a charge at the end or at the first character it cannot use.
 * checkStructure checks the order of the tokens and pairs each opening bracket with the count
 * after its closing one. parseFormula then multiplies the counts through a stack and adds up the
 * atoms of each symbol, in the order the symbols first appear. Any problem leaves the list of
 * atoms empty.
 */
#include "elements/formulaparser.h"

#include "numbers/typedtext.h"

#include <QHash>

#include <algorithm>

namespace norq {
namespace {

// The typed text as characters, so that positions count what a person sees: a surrogate
// pair is one character.
class Characters {
public:
    // A lone surrogate with no partner counts as one character of its own. For example, "a", a
    // surrogate pair and "b" give offsets 0, 1, 3 and 4.
    explicit Characters(QStringView typed)
        : m_typed(typed) {
        for (qsizetype unit = 0; unit < typed.size();) {
            m_offsets.push_back(unit);
            const QChar first = typed[unit];
            if (first.isHighSurrogate() && unit + 1 < typed.size() &&
                typed[unit + 1].isLowSurrogate()) {
                m_points.push_back(QChar::surrogateToUcs4(first, typed[unit + 1]));
                unit += 2;
            } else {
                m_points.push_back(first.unicode());
                ++unit;
            }
        }
        // One offset more than there are characters, so offset(size()) is the length of the text.
        m_offsets.push_back(typed.size());
    }
    qsizetype size() const { return qsizetype(m_points.size()); }
    char32_t at(qsizetype i) const { return m_points[std::size_t(i)]; }
    // Where character `i` begins in the text as typed; its size for `i` == size().
    qsizetype offset(qsizetype i) const { return m_offsets[std::size_t(i)]; }
    // Characters `from` to `to`, the last not included, as typed.
    QString text(qsizetype from, qsizetype to) const {
        return m_typed.sliced(offset(from), offset(to) - offset(from)).toString();
    }

private:
    // A view only: the typed text must outlive this object.
    QStringView m_typed;
    std::vector<char32_t> m_points;
    std::vector<qsizetype> m_offsets;
};

enum class TokenKind { Symbol, Count, Open, Close, Dot };

struct Token {
    TokenKind kind = TokenKind::Symbol;
    qsizetype position = 0; // from 1
    QString text;
    // Digits are added in one at a time and held at the cap, so even a count of thirty digits
    // cannot overflow. times() later rejects such a count as too many atoms.
    long long value = 0; // a count's value, held at maxAtomsOfOneElement + 1 past it
};

struct Tokens {
    std::vector<Token> tokens;
    // A character that ended the reading; reported only if the tokens before it are sound.
    std::optional<FormulaProblem> problem;
};

bool isBlank(char32_t c) {
    // QChar::isSpace also accepts Unicode spaces, not only the space and tab.
    return QChar::isSpace(char32_t(c));
}
bool isCapital(char32_t c) {
    // Only ASCII letters count; an accented capital is an unexpected character.
    return c >= 'A' && c <= 'Z';
}
bool isSmall(char32_t c) {
    return c >= 'a' && c <= 'z';
}
// 0 to 9 for a digit, subscripts too; -1 for anything else.
int digitValue(char32_t c) {
    if (c >= '0' && c <= '9')
        return int(c - '0');
    // Subscript digits (U+2080 to U+2089), so "H₂O" reads the same as "H2O".
    if (c >= 0x2080 && c <= 0x2089)
        return int(c - 0x2080);
    return -1;
}
bool isSign(char32_t c) {
    // 0x2212 is the minus sign, accepted alongside the hyphen.
    return c == '+' || c == '-' || c == 0x2212;
}
// The middle dot is the textbook's; the others are what a keyboard offers instead.
bool isHydrateDot(char32_t c) {
    return c == '.' || c == '*' || c == 0x00B7 || c == 0x2022 || c == 0x2219 || c == 0x22C5;
}
bool isOpening(char32_t c) {
    return c == '(' || c == '[';
}
bool isClosing(char32_t c) {
    return c == ')' || c == ']';
}

qsizetype skipBlanks(const Characters& text, qsizetype i) {
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return i;
}
qsizetype skipDigits(const Characters& text, qsizetype i) {
    while (i < text.size() && digitValue(text.at(i)) >= 0)
        ++i;
    return i;
}
bool onlyBlanksFrom(const Characters& text, qsizetype i) {
    return skipBlanks(text, i) == text.size();
}

// Whether a charge that runs to the end starts at `i`: "^" with a number and a sign in
// either order, a bare sign, or (after a blank) a number and a sign.
bool chargeStartsAt(const Characters& text, qsizetype i, bool afterBlank) {
    const char32_t c = text.at(i);
    if (c == '^') {
        const qsizetype start = skipBlanks(text, i + 1);
        const qsizetype digitsEnd = skipDigits(text, start);
        if (digitsEnd < text.size() && isSign(text.at(digitsEnd)) &&
            onlyBlanksFrom(text, digitsEnd + 1))
            return true;
        return start < text.size() && isSign(text.at(start)) &&
               onlyBlanksFrom(text, skipDigits(text, start + 1));
    }
    if (isSign(c))
        return onlyBlanksFrom(text, i + 1);
    if (afterBlank && digitValue(c) >= 0) {
        const qsizetype digitsEnd = skipDigits(text, i);
        return digitsEnd < text.size() && isSign(text.at(digitsEnd)) &&
               onlyBlanksFrom(text, digitsEnd + 1);
    }
    return false;
}

Tokens tokenize(const Characters& text) {
    Tokens result;
    bool afterBlank = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const char32_t c = text.at(i);
        const qsizetype position = i + 1;
        if (isBlank(c)) {
            afterBlank = true;
            ++i;
            continue;
        }
        // A charge ends the reading and leaves no token, so the formula is weighed without it.
        if (chargeStartsAt(text, i, afterBlank))
            break;
        afterBlank = false;
        Token token;
        token.position = position;
        // Small letters after a capital join its symbol, so "Hee" is a single symbol; a word like
        // that is only found to be unknown when it is weighed.
        if (isCapital(c)) {
            qsizetype end = i + 1;
            while (end < text.size() && isSmall(text.at(end)))
                ++end;
            token.kind = TokenKind::Symbol;
            token.text = text.text(i, end);
            i = end;
        } else if (digitValue(c) >= 0) {
            const qsizetype end = skipDigits(text, i);
            long long value = 0;
            for (qsizetype d = i; d < end; ++d)
                value = std::min(value * 10 + digitValue(text.at(d)), maxAtomsOfOneElement + 1);
            token.kind = TokenKind::Count;
            token.text = text.text(i, end);
            token.value = value;
            i = end;
        } else if (isOpening(c) || isClosing(c) || isHydrateDot(c)) {
            token.kind = isOpening(c)   ? TokenKind::Open
                         : isClosing(c) ? TokenKind::Close
                                        : TokenKind::Dot;
            token.text = text.text(i, i + 1);
            ++i;
        } else {
            // A small letter can only begin a token when no capital stands before it, as in "h2o",
            // which gets SmallLetter at position 1.
            result.problem =
                FormulaProblem{.kind = isSmall(c) ? FormulaProblemKind::SmallLetter
                                                  : FormulaProblemKind::UnexpectedCharacter,
                               .position = position,
                               .text = text.text(i, i + 1)};
            // Reading stops at the first bad character. The tokens before it are still checked
            // first, so a problem among them is reported ahead of the character.
            break;
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

FormulaProblem problemAt(FormulaProblemKind kind, const Token& token) {
    return {.kind = kind, .position = token.position, .text = token.text};
}

// What the token before the current one was, as far as the grammar cares.
enum class After { PartStart, LeadingCount, Symbol, Count, Open, Close };

bool closes(const Token& opening, const Token& closing) {
    // Pairs round with round and square with square by comparing whether each bracket is the round
    // one; "[" followed by ")" does not close.
    return (opening.text == u"(") == (closing.text == u")");
}

// Checks the order of the tokens and finds, for each opening bracket, the count after its
// closing one.
std::optional<FormulaProblem> checkStructure(const std::vector<Token>& tokens,
                                             const std::optional<FormulaProblem>& stoppedAt,
                                             std::vector<long long>& groupCount) {
    // Indexed by token. Only the entries at opening brackets change, each taking the count that
    // follows the bracket's closing partner; every other entry stays 1.
    groupCount.assign(tokens.size(), 1);
    std::vector<std::size_t> open;
    std::size_t lastClosed = 0;
    std::size_t lastDot = 0;
    After after = After::PartStart;
    bool anyToken = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        anyToken = true;
        switch (token.kind) {
        case TokenKind::Symbol:
            after = After::Symbol;
            break;
        case TokenKind::Count:
            // A count right after an opening bracket, a count or a leading count follows nothing:
            // for example "H(2O)", or "H2 3", where the blank splits the digits into two counts.
            if (after != After::Symbol && after != After::Close && after != After::PartStart)
                return problemAt(FormulaProblemKind::CountOfNothing, token);
            if (token.value == 0)
                return problemAt(FormulaProblemKind::ZeroCount, token);
            // lastClosed is the index of the opening bracket that was just closed, so in "(OH)2"
            // the entry at "(" becomes 2.
            if (after == After::Close)
                groupCount[lastClosed] = token.value;
            // A count at the start of a part, such as the 5 in "CuSO4·5H2O", multiplies the whole
            // part.
            after = after == After::PartStart ? After::LeadingCount : After::Count;
            break;
        case TokenKind::Open:
            open.push_back(i);
            after = After::Open;
            break;
        case TokenKind::Close: {
            if (open.empty())
                return problemAt(FormulaProblemKind::UnopenedBracket, token);
            const Token& opening = tokens[open.back()];
            if (!closes(opening, token))
                return FormulaProblem{.kind = FormulaProblemKind::MismatchedBracket,
                                      .position = token.position,
                                      .text = opening.text + token.text};
            // Empty brackets are reported at the opening bracket, as are unclosed ones.
            if (after == After::Open)
                return problemAt(FormulaProblemKind::EmptyBrackets, opening);
            lastClosed = open.back();
            open.pop_back();
            after = After::Close;
            break;
        }
        case TokenKind::Dot:
            // A dot ends a part, and a part ends every group in it.
            if (!open.empty())
                return problemAt(FormulaProblemKind::UnclosedBracket, tokens[open.back()]);
            if (after == After::PartStart)
                return problemAt(FormulaProblemKind::NothingBeforeDot, token);
            // In "CuSO4.5.H2O" the 5 before the second dot has nothing to count.
            if (after == After::LeadingCount)
                return problemAt(FormulaProblemKind::CountOfNothing, tokens[i - 1]);
            lastDot = i;
            after = After::PartStart;
            break;
        }
    }
    // The character that stopped the reading takes precedence over the checks of the end, so in
    // "(H?" the "?" is reported rather than the unclosed bracket.
    if (stoppedAt)
        return stoppedAt;
    // Blank text, or text that is only a charge such as "+", gives Empty at position 0.
    if (!anyToken)
        return FormulaProblem{.kind = FormulaProblemKind::Empty, .position = 0, .text = {}};
    if (!open.empty())
        return problemAt(FormulaProblemKind::UnclosedBracket, tokens[open.back()]);
    // A dot at the end, as in "CuSO4.", is reported at that dot.
    if (after == After::PartStart)
        return problemAt(FormulaProblemKind::NothingAfterDot, tokens[lastDot]);
    if (after == After::LeadingCount)
        return problemAt(FormulaProblemKind::CountOfNothing, tokens.back());
    return std::nullopt;
}

// a × b, or nothing past maxAtomsOfOneElement.
std::optional<long long> times(long long a, long long b) {
    // The check is done by division before multiplying, so the product cannot overflow; the b != 0
    // guard keeps the division safe.
    if (a > maxAtomsOfOneElement || b > maxAtomsOfOneElement ||
        (b != 0 && a > maxAtomsOfOneElement / b))
        return std::nullopt;
    return a * b;
}

} // namespace

ParsedFormula parseFormula(QStringView typed) {
    const Characters text(typed);
    const Tokens lexed = tokenize(text);
    const std::vector<Token>& tokens = lexed.tokens;
    std::vector<long long> groupCount;
    ParsedFormula result;
    result.problem = checkStructure(tokens, lexed.problem, groupCount);
    if (result.problem)
        return result;

    // Each symbol's atoms are its count times the counts of the groups and the part it
    // stands in, which the structure check has paired up.
    std::vector<long long> multiplier{1};
    QHash<QString, std::size_t> index;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // A count after a symbol belongs to that symbol; a count after a closing bracket has
        // already been put into groupCount.
        const bool counted = i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::Count;
        const bool startsPart = i == 0 || tokens[i - 1].kind == TokenKind::Dot;
        std::optional<long long> atoms;
        switch (token.kind) {
        case TokenKind::Count:
            // A dot requires every bracket to be closed, so here back() is the part's multiplier.
            // In "CuSO4·5H2O" it becomes 5, which makes H count 10 and O count 5.
            if (startsPart)
                multiplier.back() = token.value;
            // Any other count was already used by the symbol or bracket before it, so it is
            // skipped here.
            continue;
        case TokenKind::Dot:
            multiplier.back() = 1;
            continue;
        case TokenKind::Open:
            // In "Ca3(PO4)2" the "(" pushes 1 × 2 = 2, so P counts 2 and O counts 8. The matching
            // ")" pops the 2 again.
            if (const auto product = times(multiplier.back(), groupCount[i]))
                multiplier.push_back(*product);
            else
                result.problem = problemAt(FormulaProblemKind::TooManyAtoms, token);
            // break rather than continue, so that a TooManyAtoms set here is caught below.
            break;
        case TokenKind::Close:
            multiplier.pop_back();
            continue;
        case TokenKind::Symbol:
            atoms = times(multiplier.back(), counted ? tokens[i + 1].value : 1);
            if (atoms) {
                // A repeated symbol adds to its first entry and keeps the position of its first
                // appearance: "CH3COOH" gives C 2, H 4 and O 2.
                auto place = index.find(token.text);
                if (place == index.end()) {
                    place = index.insert(token.text, result.atoms.size());
                    result.atoms.push_back(
                        {.symbol = token.text, .count = 0, .position = token.position});
                }
                AtomCount& total = result.atoms[place.value()];
                total.count += *atoms;
                // The running total is also held to the cap, so the symbol that pushes it over is
                // the one named.
                if (total.count > maxAtomsOfOneElement)
                    atoms.reset();
            }
            if (!atoms)
                result.problem = problemAt(FormulaProblemKind::TooManyAtoms, token);
            break;
        }
        if (result.problem) {
            // A formula with a problem carries no partial list of atoms.
            result.atoms.clear();
            return result;
        }
    }
    return result;
}

qsizetype indexOfPosition(QStringView typed, qsizetype position) {
    const Characters characters(typed);
    // Turns a character position, counted from 1, into an index into the typed text. Position 0
    // (Empty) gives 0, and a position past the end gives the length of the text.
    return characters.offset(std::clamp<qsizetype>(position - 1, 0, characters.size()));
}

QString FormulaProblem::message() const {
    // An unknown symbol can be a whole word; the message shows its start.
    const QString shown = shownTyped(text, 24);
    const QString place = QString::number(position);
    switch (kind) {
    case FormulaProblemKind::Empty:
        return QStringLiteral("Type a formula, such as H2O or CuSO4·5H2O.");
    case FormulaProblemKind::UnexpectedCharacter:
        return QStringLiteral("“%1” at position %2 is not part of a formula").arg(shown, place);
    case FormulaProblemKind::SmallLetter:
        return QStringLiteral("“%1” at position %2 begins no symbol: symbols begin with a "
                              "capital letter")
            .arg(shown, place);
    case FormulaProblemKind::UnclosedBracket:
        return QStringLiteral("The bracket “%1” at position %2 is not closed").arg(shown, place);
    case FormulaProblemKind::UnopenedBracket:
        return QStringLiteral("The bracket “%1” at position %2 closes no open bracket")
            .arg(shown, place);
    case FormulaProblemKind::MismatchedBracket:
        // The problem's text is the opening bracket followed by the closing one, and the message
        // takes them apart from its two ends.
        return QStringLiteral("The bracket “%1” at position %2 cannot close “%3”")
            .arg(shown.right(1), place, shown.left(1));
    case FormulaProblemKind::EmptyBrackets:
        return QStringLiteral("The bracket “%1” at position %2 holds nothing").arg(shown, place);
    case FormulaProblemKind::CountOfNothing:
        return QStringLiteral("The count %1 at position %2 follows no element or bracket")
            .arg(shown, place);
    case FormulaProblemKind::ZeroCount:
        return QStringLiteral("A count of 0 at position %1").arg(place);
    case FormulaProblemKind::NothingBeforeDot:
        return QStringLiteral("Nothing stands before the dot at position %1").arg(place);
    case FormulaProblemKind::NothingAfterDot:
        return QStringLiteral("Nothing follows the dot at position %1").arg(place);
    case FormulaProblemKind::TooManyAtoms:
        return QStringLiteral("Too many atoms of “%1” at position %2").arg(shown, place);
    case FormulaProblemKind::UnknownSymbol:
        return QStringLiteral("No element “%1” at position %2").arg(shown, place);
    }
    // Reached only by a value outside the named kinds.
    return {};
}

} // namespace norq
