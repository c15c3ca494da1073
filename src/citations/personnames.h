#pragma once

// Names of authors and editors as the styles write them, and the joining of a list of them.
// A name with no given names (an organisation, a mononym) is written as its family name.

#include "citations/source.h"

#include <QStringList>

namespace norq {

// "Family, Given"
QString invertedName(const PersonName& name);
// "Given Family"
QString directName(const PersonName& name);
// "M. A." for "Mary Ann", "J.-P." for "Jean-Paul"; initials typed as "J.R." become "J. R."
QString initials(const QString& given);
// "Family, M. A."
QString invertedInitialsName(const PersonName& name);
// "M. A. Family"
QString initialsFirstName(const PersonName& name);

// "A", "A and B", "A, B, and C" (Chicago and MLA; `conjunction` "and" or "&"). APA's lists
// of inverted names want a comma even between two: `commaBeforeLast` says so.
QString joinNames(const QStringList& names, const QString& conjunction,
                  bool commaBeforeLastOfTwo = false);

// The names that are not blank, in order.
std::vector<PersonName> namedPeople(const std::vector<PersonName>& people);

} // namespace norq
