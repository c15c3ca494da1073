#pragma once

// A result box shows a number as numberToText writes it, and a student must read all of it:
// a box narrower than its text scrolls to the cursor at the end, so the first characters
// (often the minus sign) go out of sight. keepWholeResultVisible makes a line edit wide
// enough for the longest text that conversion writes ("-1.23456789012346E-308"), at the
// box's current font and again whenever its font or style changes. Where a window too small
// still squeezes the box, a text the program writes and that does not fit is shown from its
// start: the cursor goes back there (never while the student types in the box).
//
// Call it once, after the box's own width limits are set: it keeps those as the narrowest
// and widest the box may be, and only grows them where the longest result needs more.

class QLineEdit;

namespace norq {

void keepWholeResultVisible(QLineEdit* box);

} // namespace norq
