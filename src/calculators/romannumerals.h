#pragma once

namespace norq {

// The list the Roman numerals screen shows: "1 I" to "101 CI", a line each.
extern const char romanNumeralList[];

} // namespace norq
