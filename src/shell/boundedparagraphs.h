#pragma once

// A text box lays out a whole paragraph at once, so a single paragraph of many megabytes
// (a reading document on one line, a chat message that size) holds the window still for
// seconds; and a box that wraps at word boundaries measures the rest of a word too long
// for a line again for every line it fills, so a run without a blank costs it time that
// grows with the square of the run's length (a few milliseconds at 4 Ki characters, half
// a second at 64 Ki), where a box that wraps anywhere pays in proportion to the length.
// Text from outside the program reaches a box through this: it breaks paragraphs and
// blank-less runs that pass the bounds of the box's wrapping, and the box then lays out
// quickly only what it shows. Nothing is dropped; only line feeds are added, and text of
// ordinary length comes back exactly as it was.

#include <QString>
#include <QStringView>

namespace norq {

// In characters (UTF-16 units). A reading document is one paragraph in either read mode,
// and the longest the program ships has about 4,200 characters: fifteen times that still
// lays out in some tens of milliseconds.
inline constexpr qsizetype longestParagraph = qsizetype{64} * 1024;
// The longest run without a blank that a box wrapping anywhere is given whole: as long as
// a paragraph.
inline constexpr qsizetype longestUnbrokenRun = longestParagraph;
// The longest run a box wrapping at word boundaries is given whole. No word comes near it.
inline constexpr qsizetype longestWord = qsizetype{4} * 1024;

// How the box that shows the text wraps its lines.
enum class LineWrap {
    AtWordBoundaries, // a box's usual wrapping; runs past longestWord are broken
    Anywhere,         // runs are kept whole up to longestUnbrokenRun
};

// `text` with a line feed added wherever a paragraph would grow past longestParagraph
// (after its last blank or tab, which is never more than the run bound back, or where it
// stands when `text` has none there) or a run without a blank or tab past the bound of
// `wrap` (where it stands). Never between the two halves of a surrogate pair. A line feed,
// a carriage return or a paragraph separator ends a paragraph, as in a text box.
// `paragraphSoFar` is what the paragraph that `text` continues already holds.
QString withBoundedParagraphs(const QString& text, QStringView paragraphSoFar = {},
                              LineWrap wrap = LineWrap::AtWordBoundaries);

// The wrapping a box needs to show `text`, continuing `paragraphSoFar`, as it is up to
// longestUnbrokenRun: Anywhere when it holds a run of more than longestWord characters
// without a blank, a tab or a paragraph's end.
LineWrap wrapToShow(QStringView text, QStringView paragraphSoFar = {});

} // namespace norq
