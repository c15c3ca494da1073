#pragma once

// The kinds of source a student can cite, each with its caption, the caption of its
// container (the book, journal, newspaper or website it appears in) and the fields it uses.
// The citation builder shows only those fields; the formatters read only those.

#include "citations/source.h"

#include <QString>

#include <vector>

namespace norq {

enum class SourceField {
    Authors,
    Title,
    ContainerTitle,
    Editors,
    Edition,
    Publisher,
    Date,
    Volume,
    Issue,
    Pages,
    Link,
    Accessed,
};

struct SourceTypeInfo {
    SourceType type;
    QString caption;
    QString titleCaption;
    QString containerCaption;
    std::vector<SourceField> fields;
};

// In the order the builder offers them.
const std::vector<SourceTypeInfo>& sourceTypes();
const SourceTypeInfo& sourceTypeInfo(SourceType type);
bool usesField(SourceType type, SourceField field);

// The source with every field its type does not use emptied.
Source keepUsedFields(Source source);
// Nothing typed that names the source: no author, title or container; its entry is empty.
bool isBlank(const Source& source);

} // namespace norq
