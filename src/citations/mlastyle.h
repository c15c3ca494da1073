#pragma once

// An entry in MLA style, 9th edition (2021): the author, the title, then the container's
// elements (its title, other contributors, version, number, publisher, date, location)
// joined by commas, and an access date for a web page that gives no date of its own.

#include "citations/entrytext.h"
#include "citations/source.h"

namespace norq {

Runs mlaEntry(const Source& original);

} // namespace norq
