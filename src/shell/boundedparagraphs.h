#pragma once

// A text box lays out a whole paragraph at once, so a single paragraph of many megabytes
// (a reading document on one line, a chat message that size) holds the window still for
// seconds; and it wraps a word too long for a line only after measuring all of it, for
// every line it fills, so a long run without a blank costs it time that grows with the
// square of its length. Text from outside the program reaches a box through this: it
// breaks paragraphs and blank-less runs that pass their bounds, and the box then lays
// out quickly only what it shows. Nothing is dropped; only line feeds are added, and text
// of ordinary length comes back exactly as it was.

#include <QString>
#include <QStringView>

namespace norq {

// In characters (UTF-16 units). A reading document is one paragraph in either read mode,
// and the longest the program ships has about 4,200 characters: fifteen times that still
// lays out in some tens of milliseconds.
inline constexpr qsizetype longestParagraph = qsizetype{64} * 1024;
// No word comes near this; a run this long without a blank lays out in a few milliseconds.
inline constexpr qsizetype longestUnbrokenRun = qsizetype{4} * 1024;

// `text` with a line feed added wherever a paragraph would grow past longestParagraph
// (after its last blank or tab, which is never more than longestUnbrokenRun back) or a run
// without a blank or tab past longestUnbrokenRun (where it stands, but never between the
// two halves of a surrogate pair). A line feed, a carriage return or a paragraph separator
// ends a paragraph, as in a text box. `paragraphSoFar` is what the paragraph that `text`
// continues already holds.
QString withBoundedParagraphs(const QString& text, QStringView paragraphSoFar = {});

} // namespace norq
