#include "apastyle.h"

#include "datetext.h"
#include "locators.h"
#include "personnames.h"
#include "sourcetypes.h"
#include "titlecase.h"

namespace norq {
namespace {

// Up to twenty authors, the last after "&"; of more, the first nineteen, an ellipsis and
// the last.
QString authors(const std::vector<PersonName>& people) {
    QStringList names;
    for (const PersonName& person : people)
        names << invertedInitialsName(person);
    constexpr qsizetype mostListed = 20;
    if (names.size() <= mostListed)
        return joinNames(names, QStringLiteral("&"), true);
    return names.mid(0, mostListed - 1).join(QStringLiteral(", ")) + QStringLiteral(", . . . ") +
           names.back();
}

// "G. Editor & H. Editor (Eds.)", as a chapter's book names them.
QString editors(const std::vector<PersonName>& people) {
    if (people.empty())
        return {};
    QStringList names;
    for (const PersonName& person : people)
        names << initialsFirstName(person);
    return joinNames(names, QStringLiteral("&")) +
           (people.size() == 1 ? QStringLiteral(" (Ed.)") : QStringLiteral(" (Eds.)"));
}

QString dateElement(const Source& source) {
    if (source.date.isEmpty())
        return QStringLiteral("(n.d.)");
    // Books and journals are dated by the year, the rest as closely as they are published.
    const bool yearOnly = source.type == SourceType::Book || source.type == SourceType::Chapter ||
                          source.type == SourceType::JournalArticle;
    PublicationDate date = source.date;
    if (yearOnly)
        date = {.year = date.year};
    return u'(' + dateText(date, DateStyle::Apa) + u')';
}

// "(2nd ed., pp. 45–67)" after a book's title.
Runs bookDetails(const QString& edition, const QString& pages) {
    const Runs inside = joined({plain(editionText(edition)), plain(pagesText(pages, u'–'))}, u", ");
    if (inside.empty())
        return {};
    return EntryText().add(u"(").add(inside).add(u")").runs();
}

// Periodicals and websites keep the capitals of their names, in APA's title case.
QString periodicalName(const QString& name) {
    return headlineCase(name.trimmed(), HeadlineRules::Apa);
}

// "*Journal*, *12*(3), 45–67"
Runs periodical(const Source& source) {
    EntryText number;
    number.italic(source.volume.trimmed());
    if (!source.issue.trimmed().isEmpty())
        number.add(u'(' + source.issue.trimmed() + u')');
    return joined({italics(periodicalName(source.containerTitle)), number.runs(),
                   plain(pagesWithDash(source.pages, u'–'))},
                  u", ");
}

// The work's title and what follows it up to the publisher, apart: a reference with no
// author puts its date between the two.
struct Work {
    Runs title;
    Runs rest;
};

Work work(const Source& source) {
    const QString title = sentenceCase(source.title.trimmed());
    switch (source.type) {
    case SourceType::Book:
        return {.title = joined({italics(title), bookDetails(source.edition, {})}, u" "),
                .rest = {}};
    case SourceType::Chapter: {
        const QString bookEditors = editors(namedPeople(source.editors));
        const Runs book = joined({italics(sentenceCase(source.containerTitle.trimmed())),
                                  bookDetails(source.edition, source.pages)},
                                 u" ");
        const Runs bookAndEditors = joined({plain(bookEditors), book}, u", ");
        return {.title = plain(title),
                .rest = bookAndEditors.empty()
                            ? Runs{}
                            : EntryText().add(u"In ").add(bookAndEditors).runs()};
    }
    case SourceType::JournalArticle:
    case SourceType::PeriodicalArticle:
        return {.title = plain(title), .rest = periodical(source)};
    case SourceType::WebPage:
        return {.title = italics(title), .rest = plain(periodicalName(source.containerTitle))};
    }
    return {};
}

} // namespace

Runs apaEntry(const Source& original) {
    const Source source = keepUsedFields(original);
    const QString names = authors(namedPeople(source.authors));
    if (isBlank(source))
        return {};
    const Runs date = plain(dateElement(source));
    const Work written = work(source);
    // With no author the title takes the author's place, before the date.
    const std::vector<Runs> opening =
        names.isEmpty() ? std::vector<Runs>{written.title, date, written.rest}
                        : std::vector<Runs>{plain(names), date, written.title, written.rest};
    return joined({sentences(opening), sentences({plain(source.publisher.trimmed())}),
                   plain(linkText(source.link))},
                  u" ");
}

} // namespace norq
