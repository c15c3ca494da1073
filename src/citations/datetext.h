#pragma once

// Dates as a student types them and as each style writes them.

#include "citations/source.h"

#include <QString>

#include <optional>

namespace norq {

// Reads "2021", "2021-03", "2021-03-15", "15 March 2021", "March 15, 2021", "Mar. 2021"
// and the like. An empty text is no date (an empty PublicationDate); a text that is not a
// date gives nothing.
std::optional<PublicationDate> parseDate(const QString& text);

enum class DateStyle {
    Mla,     // 15 Mar. 2021 (months of five letters or more shortened)
    Apa,     // 2021, March 15
    Chicago, // March 15, 2021
};

// The date, or an empty text for an empty date.
QString dateText(const PublicationDate& date, DateStyle style);

} // namespace norq
