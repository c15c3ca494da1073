/*
 * Assembles an MLA entry from a Source. Fields its type does not use are emptied first; then the
 * author names, the title and the comma-joined container elements are each closed with a period
 * through the EntryText helpers, which drop any element left empty.
 */
#include "mlastyle.h"

#include "datetext.h"
#include "locators.h"
#include "personnames.h"
#include "sourcetypes.h"
#include "titlecase.h"

namespace norq {
namespace {

// One name in full, two joined by "and", three or more as the first and "et al."; the
// first is inverted among authors, never among editors.
QString names(const std::vector<PersonName>& people, bool invertFirst) {
    // Among authors, two give "Lee, Ann, and Tom Ray" and three give "Lee, Ann, et al."; editors
    // are not inverted and get no comma, as in "Ann Lee and Tom Ray" or "Ann Lee et al.".
    if (people.empty())
        return {};
    QString first = invertFirst ? invertedName(people[0]) : directName(people[0]);
    if (people.size() == 1)
        return first;
    if (people.size() == 2)
        return joinNames({first, directName(people[1])}, QStringLiteral("and"), invertFirst);
    return first + (invertFirst ? QStringLiteral(", et al.") : QStringLiteral(" et al."));
}

QString prefixed(const QString& prefix, const QString& text) {
    // A blank text gives no prefix, so "vol. " or "no. " never appears alone.
    return text.trimmed().isEmpty() ? QString() : prefix + text.trimmed();
}

} // namespace

Runs mlaEntry(const Source& original) {
    const Source source = keepUsedFields(original);
    if (isBlank(source))
        return {};
    const QString title = headlineCase(source.title.trimmed(), HeadlineRules::Mla);
    // Only a book's title is italicised; every other title is quoted, with the period inside the
    // quotation marks.
    const bool standsAlone = source.type == SourceType::Book;

    const QString editors = names(namedPeople(source.editors), false);
    // keepUsedFields has already cleared the container title, editors, volume and the like for
    // types that do not use them, so a book's container starts with its edition or publisher.
    const Runs container = joined(
        {
            italics(headlineCase(source.containerTitle.trimmed(), HeadlineRules::Mla)),
            plain(prefixed(QStringLiteral("edited by "), editors)),
            plain(editionText(source.edition)),
            plain(prefixed(QStringLiteral("vol. "), source.volume)),
            plain(prefixed(QStringLiteral("no. "), source.issue)),
            plain(source.publisher.trimmed()),
            plain(dateText(source.date, DateStyle::Mla)),
            plain(pagesText(source.pages, u'-')),
            plain(linkText(source.link, true)),
        },
        u", ");
    // keepUsedFields has emptied the access date of every other type as well.
    const bool accessDateWanted = source.type == SourceType::WebPage && source.date.isEmpty();
    const QString accessed =
        accessDateWanted ? dateText(source.accessed, DateStyle::Mla) : QString();

    return sentences({
        plain(names(namedPeople(source.authors), true)),
        standsAlone ? italics(title) : quoted(title, u"."),
        container,
        plain(prefixed(QStringLiteral("Accessed "), accessed)),
    });
}

} // namespace norq
