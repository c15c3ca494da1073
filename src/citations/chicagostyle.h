#pragma once

// Chicago style, 18th edition (2024), notes and bibliography: the bibliography entry, its
// elements closed by periods, and the first, full note, its elements joined by commas with
// the facts of publication in parentheses. Neither names a place of publication.

#include "citations/entrytext.h"
#include "citations/source.h"

namespace norq {

Runs chicagoBibliographyEntry(const Source& original);
Runs chicagoNote(const Source& original);

} // namespace norq
