/*
 * Holds the one table of source types that both the builder and the formatters read, and derives
 * from it whether a type uses a field and a copy of a source with its unused fields emptied. The
 * table is built on the first call and then shared; each lookup searches it in order.
 */
#include "sourcetypes.h"

#include "personnames.h"

#include <algorithm>

namespace norq {

const std::vector<SourceTypeInfo>& sourceTypes() {
    using F = SourceField;
    // Each SourceType needs an entry, because sourceTypeInfo dereferences its search result
    // without a check; the order of the entries is the order the builder offers.
    static const std::vector<SourceTypeInfo> types = {
        {.type = SourceType::Book,
         .caption = QStringLiteral("Book"),
         .titleCaption = QStringLiteral("Title of the book"),
         .containerCaption = {},
         .fields = {F::Authors, F::Title, F::Edition, F::Publisher, F::Date, F::Link}},
        {.type = SourceType::Chapter,
         .caption = QStringLiteral("Chapter in an edited book"),
         .titleCaption = QStringLiteral("Title of the chapter"),
         .containerCaption = QStringLiteral("Title of the book"),
         .fields = {F::Authors, F::Title, F::ContainerTitle, F::Editors, F::Edition, F::Publisher,
                    F::Date, F::Pages, F::Link}},
        {.type = SourceType::JournalArticle,
         .caption = QStringLiteral("Journal article"),
         .titleCaption = QStringLiteral("Title of the article"),
         .containerCaption = QStringLiteral("Name of the journal"),
         .fields = {F::Authors, F::Title, F::ContainerTitle, F::Date, F::Volume, F::Issue, F::Pages,
                    F::Link}},
        {.type = SourceType::PeriodicalArticle,
         .caption = QStringLiteral("Newspaper or magazine article"),
         .titleCaption = QStringLiteral("Title of the article"),
         .containerCaption = QStringLiteral("Name of the newspaper or magazine"),
         .fields = {F::Authors, F::Title, F::ContainerTitle, F::Date, F::Volume, F::Issue, F::Pages,
                    F::Link}},
        {.type = SourceType::WebPage,
         .caption = QStringLiteral("Web page"),
         .titleCaption = QStringLiteral("Title of the page"),
         .containerCaption = QStringLiteral("Name of the website"),
         .fields = {F::Authors, F::Title, F::ContainerTitle, F::Date, F::Link, F::Accessed}},
    };
    return types;
}

const SourceTypeInfo& sourceTypeInfo(SourceType type) {
    const auto& types = sourceTypes();
    return *std::find_if(types.begin(), types.end(),
                         [type](const SourceTypeInfo& info) { return info.type == type; });
}

bool usesField(SourceType type, SourceField field) {
    const auto& fields = sourceTypeInfo(type).fields;
    // A linear search, so the order of a type's fields does not matter here.
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The source arrives by value and the copy is returned, so the caller's Source keeps what was
// typed for other types.
Source keepUsedFields(Source source) {
    const auto uses = [&source](SourceField field) { return usesField(source.type, field); };
    // Title, Date and Link are not tested: each of the five types in the table uses them.
    if (!uses(SourceField::Authors))
        source.authors.clear();
    if (!uses(SourceField::ContainerTitle))
        source.containerTitle.clear();
    if (!uses(SourceField::Editors))
        source.editors.clear();
    if (!uses(SourceField::Edition))
        source.edition.clear();
    if (!uses(SourceField::Publisher))
        source.publisher.clear();
    if (!uses(SourceField::Volume))
        source.volume.clear();
    if (!uses(SourceField::Issue))
        source.issue.clear();
    if (!uses(SourceField::Pages))
        source.pages.clear();
    // An empty PublicationDate has a year of 0, which dateText writes as an empty text.
    if (!uses(SourceField::Accessed))
        source.accessed = {};
    return source;
}

bool isBlank(const Source& source) {
    // Authors are tested through namedPeople, so a list of blank names counts as none; other
    // fields are ignored, so a source with only a date or a link is blank.
    return namedPeople(source.authors).empty() && source.title.trimmed().isEmpty() &&
           source.containerTitle.trimmed().isEmpty();
}

} // namespace norq
