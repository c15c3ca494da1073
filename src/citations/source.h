#pragma once

// What a student knows about a source they cite, as they typed it. The formatters read only
// the fields the source's type uses and leave out any that are empty, so one Source serves
// every style; `link` is a DOI or a web address, told apart when an entry is written.

#include <QString>

#include <vector>

namespace norq {

enum class SourceType { Book, Chapter, JournalArticle, PeriodicalArticle, WebPage };

struct PersonName {
    QString given{};  // given names as typed: "Mary Ann", "J. R."
    QString family{}; // the family name, or an organisation's whole name
};

// A year alone, a month and year, or a whole date; a year of 0 is no date at all.
struct PublicationDate {
    int year = 0;
    int month = 0; // 1 to 12, or 0 when unknown
    int day = 0;   // 1 to 31, or 0 when unknown

    bool isEmpty() const { return year == 0; }
};

struct Source {
    SourceType type = SourceType::Book;
    std::vector<PersonName> authors{};
    QString title{};
    QString containerTitle{}; // the book of a chapter, the journal, the newspaper, the website
    std::vector<PersonName> editors{};
    QString edition{}; // "2", "2nd", "Revised": a first edition is not cited
    QString publisher{};
    PublicationDate date{};
    QString volume{};
    QString issue{};
    QString pages{}; // "45-67", "A3"
    QString link{};  // a DOI (bare, "doi:" or as a doi.org address) or a web address
    PublicationDate accessed{};
};

} // namespace norq
