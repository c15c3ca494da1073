/*
 * Writes Chicago bibliography entries and first notes from a Source. Both entry points first
 * reduce the source with keepUsedFields, return nothing for a blank source, then pick a layout by
 * source type. The bibliography passes its elements to sentences; the note joins them with commas
 * and passes the whole as one element. Shared helpers format people, titles in Chicago headline
 * case, the publisher with its date, journal numbering and web dates. Each takes a Form where the
 * two layouts differ.
 */
#include "chicagostyle.h"

#include "datetext.h"
#include "locators.h"
#include "personnames.h"
#include "sourcetypes.h"
#include "titlecase.h"

namespace norq {
namespace {

// Selects between the two layouts wherever names or wording differ.
enum class Form { Bibliography, Note };

// In the bibliography up to six names, the first inverted; of seven or more, the first three
// and "et al.". In a note one or two names in full, of three or more the first and "et al.".
QString names(const std::vector<PersonName>& people, Form form) {
    if (people.empty())
        return {};
    QStringList written;
    if (form == Form::Note) {
        // Three or more people in a note become the first in direct order plus "et al.", e.g.
        // "First Author et al."
        if (people.size() >= 3)
            return directName(people[0]) + QStringLiteral(" et al.");
        for (const PersonName& person : people)
            written << directName(person);
        return joinNames(written, QStringLiteral("and"));
    }
    constexpr std::size_t mostListed = 6;
    constexpr std::size_t listedBeforeEtAl = 3;
    // Seven people exceed six, so only three are shown: the first inverted, two in direct order,
    // then ", et al."; with six, all are listed and joinNames puts "and" before the last.
    const std::size_t shown = people.size() > mostListed ? listedBeforeEtAl : people.size();
    written << invertedName(people[0]);
    for (std::size_t i = 1; i < shown; ++i)
        written << directName(people[i]);
    if (shown < people.size())
        return written.join(QStringLiteral(", ")) + QStringLiteral(", et al.");
    return joinNames(written, QStringLiteral("and"), true);
}

// Editors as a book names them, after "edited by" or "ed.": the first never inverted.
QString editors(const std::vector<PersonName>& people, Form form) {
    // In a note editors follow the note's rule for authors, so three or more shrink to the first
    // and "et al."
    if (form == Form::Note)
        return names(people, Form::Note);
    // In the bibliography every editor stays in direct order and there is no "et al." cutoff.
    QStringList written;
    for (const PersonName& person : people)
        written << directName(person);
    return joinNames(written, QStringLiteral("and"));
}

QString title(const QString& text) {
    return headlineCase(text.trimmed(), HeadlineRules::Chicago);
}

QString dateOrNd(const PublicationDate& date) {
    return date.isEmpty() ? QStringLiteral("n.d.") : dateText(date, DateStyle::Chicago);
}

// "Publisher, 2020", "Publisher, n.d."
QString publication(const Source& source) {
    // The publisher is trimmed, so a blank one leaves just the date, e.g. "n.d."
    const QString publisher = source.publisher.trimmed();
    return (publisher.isEmpty() ? QString() : publisher + QStringLiteral(", ")) +
           dateOrNd(source.date);
}

// "*Journal* 12, no. 3 (March 2021): 45–67", dated by month and year at the closest.
Runs journal(const Source& source) {
    const Runs name =
        joined({italics(title(source.containerTitle)), plain(source.volume.trimmed())}, u" ");
    const QString issue = source.issue.trimmed();
    const Runs number =
        joined({name, plain(issue.isEmpty() ? QString() : QStringLiteral("no. ") + issue)}, u", ");
    // The day is dropped, so 15 March 2021 prints as "March 2021".
    const PublicationDate date{.year = source.date.year, .month = source.date.month};
    const Runs dated = joined({number, plain(u'(' + dateOrNd(date) + u')')}, u" ");
    // The pieces nest: name and volume with a space, the issue after a comma, the date in
    // parentheses after a space, and the pages after a colon.
    return joined({dated, plain(pagesWithDash(source.pages, u'–'))}, u": ");
}

// The date a web page gives, or the day it was read when it gives none.
QString webDate(const Source& source, Form form) {
    // The access date stands in only when the publication date is missing; it is capitalised in
    // the bibliography and lower case after a comma in a note.
    if (source.date.isEmpty() && !source.accessed.isEmpty())
        return (form == Form::Note ? QStringLiteral("accessed ") : QStringLiteral("Accessed ")) +
               dateText(source.accessed, DateStyle::Chicago);
    return dateOrNd(source.date);
}

Runs link(const Source& source) {
    return plain(linkText(source.link));
}

} // namespace

Runs chicagoBibliographyEntry(const Source& original) {
    const Source source = keepUsedFields(original);
    if (isBlank(source))
        return {};
    // The authors are worked out once, before the switch, because every source type opens with
    // them.
    const Runs authors = plain(names(namedPeople(source.authors), Form::Bibliography));
    switch (source.type) {
    case SourceType::Book:
        return sentences({authors, italics(title(source.title)), plain(editionText(source.edition)),
                          plain(publication(source)), link(source)});
    case SourceType::Chapter: {
        const QString bookEditors = editors(namedPeople(source.editors), Form::Bibliography);
        const Runs book = joined(
            {italics(title(source.containerTitle)),
             plain(bookEditors.isEmpty() ? QString() : QStringLiteral("edited by ") + bookEditors),
             plain(editionText(source.edition)), plain(pagesWithDash(source.pages, u'–'))},
            u", ");
        // "In " is added only when the book part has content, so a chapter with no book details
        // gets no bare "In".
        const Runs in = book.empty() ? Runs{} : EntryText().add(u"In ").add(book).runs();
        return sentences({authors, quoted(title(source.title), u"."), in,
                          plain(publication(source)), link(source)});
    }
    case SourceType::JournalArticle:
        return sentences(
            {authors, quoted(title(source.title), u"."), journal(source), link(source)});
    // Unlike the journal layout, the periodical's date is written in full, with no day dropped.
    case SourceType::PeriodicalArticle:
        // Pages of a newspaper or magazine are left to the note.
        return sentences(
            {authors, quoted(title(source.title), u"."),
             joined({italics(title(source.containerTitle)), plain(dateOrNd(source.date))}, u", "),
             link(source)});
    case SourceType::WebPage:
        return sentences({authors, quoted(title(source.title), u"."),
                          plain(title(source.containerTitle)),
                          plain(webDate(source, Form::Bibliography)), link(source)});
    }
    // Reached only for a type the switch does not list.
    return {};
}

Runs chicagoNote(const Source& original) {
    const Source source = keepUsedFields(original);
    if (isBlank(source))
        return {};
    const Runs authors = plain(names(namedPeople(source.authors), Form::Note));
    // Forms "(Publisher, 2020)", placed after the title for a book and after the "in" part for a
    // chapter.
    const Runs facts = plain(u'(' + publication(source) + u')');
    Runs note;
    switch (source.type) {
    case SourceType::Book:
        note = joined(
            {authors,
             joined(
                 {joined({italics(title(source.title)), plain(editionText(source.edition))}, u", "),
                  facts},
                 u" "),
             link(source)},
            u", ");
        break;
    case SourceType::Chapter: {
        const QString bookEditors = editors(namedPeople(source.editors), Form::Note);
        const Runs book =
            joined({italics(title(source.containerTitle)),
                    plain(bookEditors.isEmpty() ? QString() : QStringLiteral("ed. ") + bookEditors),
                    plain(editionText(source.edition))},
                   u", ");
        const Runs in = book.empty() ? Runs{} : EntryText().add(u"in ").add(book).runs();
        // In the note a chapter's pages follow the parentheses, while the bibliography puts them
        // inside the book element.
        note = joined({authors, quoted(title(source.title), u","), joined({in, facts}, u" "),
                       plain(pagesWithDash(source.pages, u'–')), link(source)},
                      u", ");
        break;
    }
    case SourceType::JournalArticle:
        note = joined({authors, quoted(title(source.title), u","), journal(source), link(source)},
                      u", ");
        break;
    case SourceType::PeriodicalArticle:
        note = joined({authors, quoted(title(source.title), u","),
                       italics(title(source.containerTitle)), plain(dateOrNd(source.date)),
                       plain(pagesWithDash(source.pages, u'–')), link(source)},
                      u", ");
        break;
    case SourceType::WebPage:
        note =
            joined({authors, quoted(title(source.title), u","), plain(title(source.containerTitle)),
                    plain(webDate(source, Form::Note)), link(source)},
                   u", ");
        break;
    }
    return sentences({note});
}

} // namespace norq
