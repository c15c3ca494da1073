#pragma once

// Capitalisation of titles as each style asks. Words the student wrote with a capital after
// their first letter (DNA, iPhone, McCarthy) are always kept as typed: only the student
// knows them. A subtitle starts after a colon (or a dash, question or exclamation mark).

#include <QString>

namespace norq {

// Whose list of minor words headline style lowercases inside a title.
enum class HeadlineRules {
    Mla,     // articles, all prepositions, the coordinating conjunctions, "to"
    Chicago, // as MLA, but "so" and "yet" keep their capital; "as" is always lowercase
    Apa,     // only minor words of three letters or fewer
};

// Headline style: every word capitalised but the minor words inside the title; the first
// and last words of the title and of a subtitle are always capitalised.
QString headlineCase(const QString& title, HeadlineRules rules);

// Sentence case (APA's titles of works): the first word of the title and of a subtitle
// starts with a capital, other words are lowercased. A title the student already wrote in
// sentence case, with a lowercase principal word after the first, keeps its capitals, so
// names in it (Canada, Darwin) stay as typed.
QString sentenceCase(const QString& title);

} // namespace norq
