#pragma once

// A reference in APA style, 7th edition (2019): the authors with initials, the date in
// parentheses ("n.d." when there is none), the title in sentence case, the source, and the
// DOI or web address with no period after it.

#include "citations/entrytext.h"
#include "citations/source.h"

namespace norq {

Runs apaEntry(const Source& original);

} // namespace norq
