#pragma once

// Where a reader finds the source: its DOI or web address, its pages, its edition.

#include <QString>

namespace norq {

// "https://doi.org/10.1000/xyz" for a DOI typed bare, with "doi:" or as any doi.org
// address; an empty text when the link is not a DOI.
QString doiAddress(const QString& link);

// The DOI as its address, or the web address as typed; MLA leaves out "https://".
QString linkText(const QString& link, bool withoutProtocol = false);

// The pages with their range written with `dash` (MLA a hyphen, APA and Chicago an en dash).
QString pagesWithDash(const QString& pages, QChar dash);
// The same after "p." for one page or "pp." for more ("pp. 45-67", "pp. 12, 15"); an empty
// text for no pages.
QString pagesText(const QString& pages, QChar dash);

// "2nd ed." for "2", "2nd" or "second edition"; "Rev. ed." for "Revised"; an empty text for
// a first edition or none.
QString editionText(const QString& edition);

} // namespace norq
