/*
 * Checks parseFormula, which turns formula text either into atom counts in order of first
 * appearance or into a problem. A problem names its kind, its character position counted from 1
 * and the text at fault. The valid cases cover groups, nested brackets, hydrate dots, leading
 * counts, spaces, subscript digits and charge suffixes, while the invalid cases pin which problem
 * is reported when several could be. atomsText flattens the counts into one string, so each valid
 * case needs a single expected value. Further tests check the position kept for each symbol, the
 * limit on atom counts and the wording of problem messages.
 */
#include "elements/formulaparser.h"

#include <QTest>

using norq::FormulaProblemKind;
using norq::parseFormula;

namespace {

// The atoms as "Cu S O4" style text: each symbol once with its count, 1 left out, in the
// order of first appearance.
QString atomsText(const norq::ParsedFormula& formula) {
    QStringList parts;
    // A count of 1 is left out, so "NaCl" becomes "Na Cl"; the symbols are joined by single
    // spaces.
    for (const norq::AtomCount& atoms : formula.atoms)
        parts << atoms.symbol + (atoms.count == 1 ? QString() : QString::number(atoms.count));
    return parts.join(u' ');
}

} // namespace

// Lets FormulaProblemKind serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(FormulaProblemKind)

class FormulaParserTest : public QObject {
    Q_OBJECT
private slots:
    void validFormulasCountTheirAtoms_data();
    void validFormulasCountTheirAtoms();
    void invalidFormulasNameTheProblemAndItsPlace_data();
    void invalidFormulasNameTheProblemAndItsPlace();
    void symbolsRememberWhereTheyFirstStand();
    void countsPastTheLimitAreAProblemNotAnOverflow();
    void messagesNameThePlace();
};

void FormulaParserTest::validFormulasCountTheirAtoms_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("atoms");
    // Counts multiply through groups: in "Fe2(SO4)3" the group gives S3 and O12, and "((CH3)3C)2O"
    // gives C (3 + 1) × 2 = 8. After a dot, star or period, a leading number multiplies the part
    // it starts, so "CuSO4·5H2O" has O 4 + 5 = 9 and H 5 × 2 = 10. A leading number with no dot
    // multiplies the whole formula. Case decides the symbols ("Co" against "CO"), subscripts and
    // leading zeros read as counts, a trailing charge adds no atoms, and unknown symbols such as
    // "Xx" still parse.
    const std::pair<const char*, const char*> rows[] = {
        {"H2O", "H2 O"},
        {"H2SO4", "H2 S O4"},
        {"Ca(OH)2", "Ca O2 H2"},
        {"CuSO4·5H2O", "Cu S O9 H10"},
        {"CuSO4.5H2O", "Cu S O9 H10"},
        {"CuSO4*5H2O", "Cu S O9 H10"},
        {"Na2CO3·10H2O·H2O", "Na2 C O14 H22"},
        {"Fe2(SO4)3", "Fe2 S3 O12"},
        {"[Co(NH3)6]Cl3", "Co N6 H18 Cl3"},
        {"K4[Fe(CN)6]", "K4 Fe C6 N6"},
        {"((CH3)3C)2O", "C8 H18 O"},
        {"Co", "Co"},
        {"CO", "C O"},
        {"CO2", "C O2"},
        {"NaCl", "Na Cl"},
        {"Uub", "Uub"},
        {"Xx", "Xx"},
        {"CH3COOH", "C2 H4 O2"},
        {"H 2 O", "H2 O"},
        {"  Na Cl  ", "Na Cl"},
        {"2H2O", "H4 O2"},
        {"H₂O", "H2 O"},
        {"C12H22O11", "C12 H22 O11"},
        {"H007", "H7"},
        {"SO4^2-", "S O4"},
        {"SO4 ^ 2-", "S O4"},
        {"SO4^-2", "S O4"},
        {"SO4 2-", "S O4"},
        {"NH4+", "N H4"},
        {"NH4 +", "N H4"},
        {"Fe3+", "Fe3"},
        {"O2−", "O2"},
    };
    // Both strings are read as UTF-8 because of the dots, the subscripts and the minus sign.
    for (const auto& [formula, atoms] : rows)
        QTest::newRow(formula) << QString::fromUtf8(formula) << QString::fromUtf8(atoms);
}

void FormulaParserTest::validFormulasCountTheirAtoms() {
    QFETCH(QString, formula);
    QFETCH(QString, atoms);
    const norq::ParsedFormula parsed = parseFormula(formula);
    // problem is read only when parsing failed, which is when it is set.
    QVERIFY2(parsed.ok(), qPrintable(parsed.ok() ? QString() : parsed.problem->message()));
    QCOMPARE(atomsText(parsed), atoms);
}

void FormulaParserTest::invalidFormulasNameTheProblemAndItsPlace_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<FormulaProblemKind>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // One invalid case: the formula, the expected problem, its position and the text that the
    // problem quotes.
    struct Row {
        const char* formula;
        FormulaProblemKind kind;
        int position;
        const char* text;
    };
    using K = FormulaProblemKind;
    // Position 0 and empty text belong to Empty, which also covers blanks and a charge with
    // nothing before it. A caret needs a sign after its number, so "SO4^2" stops at the caret. A
    // second charge, or text after a charge, is unexpected at the first sign. A mismatch quotes
    // both the opener and the wrong closer at the closer's place. An unclosed bracket is placed at
    // its opener, "(H·H2O)" included. A count with no symbol or group before it, whether after a
    // blank, a dot or an opening bracket, is CountOfNothing.
    const Row rows[] = {
        {.formula = "", .kind = K::Empty, .position = 0, .text = ""},
        {.formula = "   ", .kind = K::Empty, .position = 0, .text = ""},
        {.formula = "+", .kind = K::Empty, .position = 0, .text = ""},
        {.formula = "h2o", .kind = K::SmallLetter, .position = 1, .text = "h"},
        {.formula = "H2$", .kind = K::UnexpectedCharacter, .position = 3, .text = "$"},
        {.formula = "H-O", .kind = K::UnexpectedCharacter, .position = 2, .text = "-"},
        {.formula = "SO4^2", .kind = K::UnexpectedCharacter, .position = 4, .text = "^"},
        {.formula = "NH4++", .kind = K::UnexpectedCharacter, .position = 4, .text = "+"},
        {.formula = "H2O+ 2", .kind = K::UnexpectedCharacter, .position = 4, .text = "+"},
        // Positions count characters: the pair that makes the emoji is one.
        {.formula = "H😀O", .kind = K::UnexpectedCharacter, .position = 2, .text = "😀"},
        {.formula = "(H)😀", .kind = K::UnexpectedCharacter, .position = 4, .text = "😀"},
        {.formula = "Ca(OH", .kind = K::UnclosedBracket, .position = 3, .text = "("},
        {.formula = "[(H)", .kind = K::UnclosedBracket, .position = 1, .text = "["},
        {.formula = "Ca(O(H)", .kind = K::UnclosedBracket, .position = 3, .text = "("},
        {.formula = "CaOH)2", .kind = K::UnopenedBracket, .position = 5, .text = ")"},
        {.formula = "(H]", .kind = K::MismatchedBracket, .position = 3, .text = "(]"},
        {.formula = "H()", .kind = K::EmptyBrackets, .position = 2, .text = "("},
        {.formula = "(H·H2O)", .kind = K::UnclosedBracket, .position = 1, .text = "("},
        {.formula = "H0", .kind = K::ZeroCount, .position = 2, .text = "0"},
        {.formula = "(OH)00", .kind = K::ZeroCount, .position = 5, .text = "00"},
        {.formula = "CuSO4·0H2O", .kind = K::ZeroCount, .position = 7, .text = "0"},
        {.formula = "H2 3", .kind = K::CountOfNothing, .position = 4, .text = "3"},
        {.formula = "(2H)", .kind = K::CountOfNothing, .position = 2, .text = "2"},
        {.formula = "5", .kind = K::CountOfNothing, .position = 1, .text = "5"},
        {.formula = "CuSO4·5", .kind = K::CountOfNothing, .position = 7, .text = "5"},
        {.formula = "5·H2O", .kind = K::CountOfNothing, .position = 1, .text = "5"},
        {.formula = "·H2O", .kind = K::NothingBeforeDot, .position = 1, .text = "·"},
        {.formula = "H2O..H2O", .kind = K::NothingBeforeDot, .position = 5, .text = "."},
        {.formula = "CuSO4·", .kind = K::NothingAfterDot, .position = 6, .text = "·"},
        // The first problem in the text, even where a later one would end the reading.
        {.formula = "H)$", .kind = K::UnopenedBracket, .position = 2, .text = ")"},
        {.formula = "(H$", .kind = K::UnexpectedCharacter, .position = 3, .text = "$"},
    };
    // An empty formula cannot name its row, so that row is called "empty".
    for (const Row& row : rows)
        QTest::newRow(row.formula[0] ? row.formula : "empty")
            << QString::fromUtf8(row.formula) << row.kind << row.position
            << QString::fromUtf8(row.text);
}

void FormulaParserTest::invalidFormulasNameTheProblemAndItsPlace() {
    QFETCH(QString, formula);
    QFETCH(FormulaProblemKind, kind);
    QFETCH(int, position);
    QFETCH(QString, text);
    const norq::ParsedFormula parsed = parseFormula(formula);
    QVERIFY(!parsed.ok());
    // A problem leaves no partial atom list behind.
    QVERIFY(parsed.atoms.empty());
    QCOMPARE(parsed.problem->kind, kind);
    QCOMPARE(parsed.problem->position, position);
    QCOMPARE(parsed.problem->text, text);
}

void FormulaParserTest::symbolsRememberWhereTheyFirstStand() {
    const norq::ParsedFormula hydrate = parseFormula(u"CuSO4·5H2O");
    // Each symbol keeps the place of its first letter where it first appears: Cu at 1, S at 3, the
    // O of SO4 at 4, and H at 8 because the middle dot counts as one character. The O count of 9
    // is 4 from the sulfate plus 5 from the water.
    const std::vector<norq::AtomCount> expected = {
        {.symbol = QStringLiteral("Cu"), .count = 1, .position = 1},
        {.symbol = QStringLiteral("S"), .count = 1, .position = 3},
        {.symbol = QStringLiteral("O"), .count = 9, .position = 4},
        {.symbol = QStringLiteral("H"), .count = 10, .position = 8},
    };
    QCOMPARE(hydrate.atoms, expected);
}

void FormulaParserTest::countsPastTheLimitAreAProblemNotAnOverflow() {
    // A million million atoms is the limit; a single count, a product of group counts or a
    // sum past it is a problem at the symbol or bracket that crosses it.
    QVERIFY(parseFormula(u"H1000000000000").ok());
    // Exactly 10^12 atoms is still accepted. In "((H1000000)1000000)2" the groups reach 10^12 and
    // the final 2 doubles that past the limit, with the problem expected at the H, character 3;
    // with one more bracket it is expected at the innermost "(", also character 3. In
    // "H1000000000000H" the second H, at character 15, brings the sum to 10^12 + 1. A count longer
    // than any integer type is still reported at its symbol.
    const std::pair<const char*, int> rows[] = {
        {"H1000000000001", 1},       {"H99999999999999999999999999", 1},
        {"((H1000000)1000000)2", 3}, {"(((H)1000000)1000000)2", 3},
        {"H1000000000000H", 15},
    };
    for (const auto& [formula, position] : rows) {
        const norq::ParsedFormula parsed = parseFormula(QString::fromLatin1(formula));
        QVERIFY2(!parsed.ok(), formula);
        QCOMPARE(parsed.problem->kind, FormulaProblemKind::TooManyAtoms);
        QCOMPARE(parsed.problem->position, position);
    }
}

void FormulaParserTest::messagesNameThePlace() {
    // Quoted text is cut to 24 characters followed by an ellipsis, as the alphabet row shows. A
    // mismatch message names the wrong closer first and then the opener it cannot close, both
    // taken from the two-character text. Empty has no place to name, so its message suggests
    // examples instead.
    const std::pair<norq::FormulaProblem, const char*> rows[] = {
        {{.kind = FormulaProblemKind::UnknownSymbol, .position = 3, .text = QStringLiteral("Xx")},
         "No element “Xx” at position 3"},
        {{.kind = FormulaProblemKind::UnclosedBracket, .position = 3, .text = QStringLiteral("(")},
         "The bracket “(” at position 3 is not closed"},
        {{.kind = FormulaProblemKind::UnopenedBracket, .position = 5, .text = QStringLiteral(")")},
         "The bracket “)” at position 5 closes no open bracket"},
        {{.kind = FormulaProblemKind::MismatchedBracket,
          .position = 3,
          .text = QStringLiteral("(]")},
         "The bracket “]” at position 3 cannot close “(”"},
        {{.kind = FormulaProblemKind::ZeroCount, .position = 2, .text = QStringLiteral("0")},
         "A count of 0 at position 2"},
        {{.kind = FormulaProblemKind::Empty, .position = 0, .text = {}},
         "Type a formula, such as H2O or CuSO4·5H2O."},
        {{.kind = FormulaProblemKind::UnknownSymbol,
          .position = 1,
          .text = QStringLiteral("Abcdefghijklmnopqrstuvwxyz")},
         "No element “Abcdefghijklmnopqrstuvwx…” at position 1"},
    };
    for (const auto& [problem, message] : rows)
        QCOMPARE(problem.message(), QString::fromUtf8(message));
}

QTEST_GUILESS_MAIN(FormulaParserTest)
#include "tst_formulaparser.moc"
