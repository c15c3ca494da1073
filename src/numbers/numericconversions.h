#pragma once

// The conversions between typed text and numbers that every calculator shares, and the
// floating-point check that guards each calculation step. Pure functions on QtCore text:
// no widgets, no locale ("." is always the decimal point).
//
// The number-to-text form is what the leading-number conversion reads back to the same
// value; some calculations rely on that round trip to round an intermediate value to
// 15 significant digits.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace norq {

// Reads the number the text begins with. Blanks, tabs and line feeds are skipped wherever
// they stand; reading stops at the first character that cannot continue the number.
// Text that does not begin with a number gives 0. Never fails; may give an infinity for
// digits beyond the range of a double, which the floating-point check then rejects.
double leadingNumber(QStringView text);

// The leading-number conversion together with how much of the text it used, so a screen can
// tell a student that a box was only partly read ("12kg", "2,5").
struct LeadingNumberRead {
    double value = 0.0;
    // Where the characters the conversion did not use begin, skipped blanks passed over: the
    // text's size when every character counted. Where no number was found, the first
    // character that is not a skipped blank.
    qsizetype unusedFrom = 0;
    // Nothing but skipped blanks, or nothing at all.
    bool blank = false;
};
LeadingNumberRead readLeadingNumber(QStringView text);

// The whole text, apart from leading and trailing blanks, must be one finite number.
std::optional<double> strictNumber(QStringView text);

// The strict conversion rounded to the nearest whole number, a half going to the even
// neighbour, within the signed 16-bit range.
std::optional<std::int16_t> wholeNumber(QStringView text);

// Rounded to 15 significant digits in the shortest form; exponent form (9E+16, 1.5E-34)
// outside 1E-4 <= |value| < 1E15. Where rounding would pass the largest double, the digits
// are cut toward zero instead (1.79769313486231E+308), so every text reads back as a
// finite number. A non-finite value gives an empty text: callers run the floating-point
// check first, so a student never sees "inf".
QString numberToText(double value);

// Clears the floating-point status on construction. passed() is false when, since then,
// an invalid operation, a division by zero or an overflow was raised, or when the result
// is not finite (which also covers steps whose status a compiler folded away).
class FloatingPointCheck {
public:
    FloatingPointCheck();
    bool passed(double result) const;
};

} // namespace norq
