#pragma once

// Typed text shown back to a student in a message: a box or a formula can hold anything,
// so what is shown is cut short and keeps only characters a label can draw.

#include <QString>
#include <QStringView>

namespace norq {

// The first `longest` characters of `typed`, with "…" after them where the text goes on,
// and every control character or half of a surrogate pair replaced by U+FFFD; a whole pair
// is kept.
QString shownTyped(QStringView typed, qsizetype longest);

} // namespace norq
