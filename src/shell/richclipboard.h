#pragma once

// Text put on the clipboard twice over: as HTML, so a word processor keeps its italics and
// underlines, and as plain text for everything else.

#include <QString>

namespace norq {

void copyRichText(const QString& plain, const QString& html);

} // namespace norq
