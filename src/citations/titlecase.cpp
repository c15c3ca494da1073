/*
 * Recases titles word by word. wordsOf splits a title at blanks and marks each word that opens or
 * closes the title or a subtitle; headlineCase recases every word and its hyphenated parts by the
 * minor-word lists of the chosen rules, while sentenceCase capitalises only opening words and
 * lowercases the rest unless the title already looks sentence-cased. Words with an inner capital
 * pass through both unchanged, and the words are rejoined with single blanks.
 */
#include "titlecase.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace norq {
namespace {

// Stored in lowercase; isMinor lowercases the word before comparing. "for" appears in two lists,
// which changes no result.
constexpr std::array articles{u"a", u"an", u"the"};
constexpr std::array shortConjunctions{u"and", u"as", u"but", u"for", u"if",
                                       u"nor", u"or", u"so",  u"yet"};
constexpr std::array prepositions{
    u"about",   u"above",  u"across",     u"after",   u"against",    u"along",   u"among",
    u"around",  u"at",     u"before",     u"behind",  u"below",      u"beneath", u"beside",
    u"between", u"beyond", u"by",         u"despite", u"down",       u"during",  u"except",
    u"for",     u"from",   u"in",         u"inside",  u"into",       u"like",    u"near",
    u"of",      u"off",    u"on",         u"onto",    u"out",        u"outside", u"over",
    u"past",    u"per",    u"since",      u"through", u"throughout", u"to",      u"toward",
    u"towards", u"under",  u"underneath", u"until",   u"up",         u"upon",    u"via",
    u"with",    u"within", u"without"};

template <std::size_t N>
bool listed(const std::array<const char16_t*, N>& words, const QString& word) {
    return std::any_of(words.begin(), words.end(),
                       [&word](const char16_t* w) { return word == QStringView(w); });
}

// Articles are minor under every rule. Under APA "for" and "and" are minor but "with" and "about"
// are not, since only words of three letters or fewer count.
bool isMinor(const QString& word, HeadlineRules rules) {
    const QString lower = word.toLower();
    if (listed(articles, lower))
        return true;
    switch (rules) {
    case HeadlineRules::Mla:
        return listed(prepositions, lower) || listed(shortConjunctions, lower);
    case HeadlineRules::Chicago:
        // Chicago drops "so", "yet" and "if" from the conjunctions, so they keep a capital; "as"
        // stays minor.
        return listed(prepositions, lower) || (listed(shortConjunctions, lower) && lower != u"so" &&
                                               lower != u"yet" && lower != u"if");
    case HeadlineRules::Apa:
        return lower.size() <= 3 &&
               (listed(prepositions, lower) || listed(shortConjunctions, lower));
    }
    return false;
}

// The letters of a word, without the quotation marks or brackets around it.
QString lettersOf(const QString& word) {
    // Apostrophes are kept so that a contraction such as "don't" stays one word for the lists.
    QString letters;
    for (const QChar c : word)
        if (c.isLetterOrNumber() || c == u'\'' || c == u'’')
            letters += c;
    return letters;
}

// A word with a capital after its first letter is the student's to keep.
bool keepsItsCapitals(const QString& word) {
    const QString letters = lettersOf(word);
    // The first letter is skipped, and a word of one letter or none gives false, so "The" is
    // recased but "iPhone", "DNA" and "McCarthy" are kept.
    return std::any_of(letters.begin() + std::min<qsizetype>(1, letters.size()), letters.end(),
                       [](QChar c) { return c.isUpper(); });
}

QString capitalised(const QString& word) {
    QString result = word;
    // The first letter, not the first character, is raised, so "“hello”" gives "“Hello”"; the
    // other letters are left as they are.
    auto* const first =
        std::find_if(result.begin(), result.end(), [](QChar c) { return c.isLetter(); });
    if (first != result.end())
        *first = first->toUpper();
    return result;
}

bool endsClause(const QString& word) {
    // A hyphen or en dash ends a clause only as a word on its own, since inside a word it joins a
    // compound.
    return word.endsWith(u':') || word.endsWith(u'?') || word.endsWith(u'!') ||
           word.endsWith(u'—') || word == u"–" || word == u"-";
}

// A title's words, blanks kept apart, and which of them open the title or a subtitle and
// which close one.
struct Word {
    QString text;
    bool opens = false;
    bool closes = false;
};

std::vector<Word> wordsOf(const QString& title) {
    std::vector<Word> words;
    // Splitting at single blanks and skipping empties collapses several blanks into one on
    // rejoining; tabs are not separators.
    for (const QString& text : title.split(u' ', Qt::SkipEmptyParts))
        words.push_back({.text = text});
    for (std::size_t i = 0; i < words.size(); ++i) {
        // In "War and Peace: the story", "Peace:" closes a clause, so "the" opens the subtitle and
        // is capitalised.
        words[i].opens = i == 0 || endsClause(words[i - 1].text);
        words[i].closes = i + 1 == words.size() || endsClause(words[i].text);
    }
    return words;
}

QString joined(const std::vector<Word>& words) {
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    return texts.join(u' ');
}

QString headlineWord(const Word& word, HeadlineRules rules) {
    // A hyphenated compound is capitalised part by part, the minor parts after the first
    // excepted.
    QStringList parts = word.text.split(u'-');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (keepsItsCapitals(parts[i]))
            continue;
        // The first part takes the word's opening position and the last part its closing one; a
        // compound's first part is always capitalised, so "well-to-do" inside a title gives
        // "Well-to-Do".
        const bool edge = (i == 0 && word.opens) || (i + 1 == parts.size() && word.closes);
        const bool capital =
            edge || !isMinor(lettersOf(parts[i]), rules) || (i == 0 && parts.size() > 1);
        parts[i] = capital ? capitalised(parts[i]) : parts[i].toLower();
    }
    return parts.join(u'-');
}

} // namespace

QString headlineCase(const QString& title, HeadlineRules rules) {
    std::vector<Word> words = wordsOf(title);
    for (Word& word : words)
        word.text = headlineWord(word, rules);
    return joined(words);
}

QString sentenceCase(const QString& title) {
    std::vector<Word> words = wordsOf(title);
    // One lowercase word after an opening that is neither minor nor kept means the title is
    // already in sentence case: "A history of Canada" keeps "Canada", while "A History of Canada"
    // becomes "A history of canada".
    const bool alreadySentenceCase = std::any_of(words.begin(), words.end(), [](const Word& w) {
        const QString letters = lettersOf(w.text);
        return !w.opens && !letters.isEmpty() && letters.front().isLower() &&
               !keepsItsCapitals(w.text) && !isMinor(letters, HeadlineRules::Mla);
    });
    for (Word& word : words) {
        if (keepsItsCapitals(word.text))
            continue;
        if (word.opens)
            word.text = capitalised(word.text);
        else if (!alreadySentenceCase)
            word.text = word.text.toLower();
    }
    return joined(words);
}

} // namespace norq
