#include "numbers/numericconversions.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace norq {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isSkippedByLeadingNumber(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Whether a number too far from 1 for a double lies above the range (true) or below it:
// the decimal place of its first significant digit, shifted by its exponent.
bool isBeyondLargest(const std::string& number) {
    const std::size_t exponentAt = number.find('e');
    const std::string mantissa = number.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string::npos) {
        const char* first = number.c_str() + exponentAt + 1;
        if (*first == '+')
            ++first;
        // An exponent past the range of long long is far past any double either way.
        if (std::from_chars(first, number.c_str() + number.size(), exponent).ec ==
            std::errc::result_out_of_range)
            exponent =
                *first == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    const long long place = firstSignificant < point
                                ? (long long)(point - firstSignificant) - 1
                                : (long long)point - (long long)firstSignificant;
    return place + exponent > 0;
}

// Parses a well-formed decimal number in C notation, independent of the process locale
// (the toolkit sets the user's locale, which could make a C library parser expect a
// comma). Beyond the range of a double it gives an infinity and raises the overflow
// status, and below it zero, as the C library's reading does, so a calculation's
// floating-point check sees a typed number that no double can hold.
double parseCNumber(const std::string& number) {
    double value = 0.0;
    const char* first = number.c_str();
    const auto [end, error] = std::from_chars(first, first + number.size(), value);
    if (error != std::errc::result_out_of_range)
        return value;
    const double sign = number.front() == '-' ? -1.0 : 1.0;
    if (isBeyondLargest(number)) {
        std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
        return sign * std::numeric_limits<double>::infinity();
    }
    std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
    return sign * 0.0;
}

// Reads digits into out; returns how many were read.
qsizetype appendDigits(QStringView text, qsizetype& pos, std::string& out, bool skipBlanks) {
    qsizetype count = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (skipBlanks && isSkippedByLeadingNumber(c)) {
            ++pos;
        } else if (isDigit(c)) {
            out += char(c.unicode());
            ++pos;
            ++count;
        } else {
            break;
        }
    }
    return count;
}

void skipLeadingNumberBlanks(QStringView text, qsizetype& pos) {
    while (pos < text.size() && isSkippedByLeadingNumber(text[pos]))
        ++pos;
}

// Scans sign, digits, fraction and exponent from pos. Returns the C-notation text of the
// number read (empty when no mantissa digit was found) and leaves pos after it.
std::string scanNumber(QStringView text, qsizetype& pos, bool skipBlanks) {
    std::string number;
    auto skip = [&] {
        if (skipBlanks)
            skipLeadingNumberBlanks(text, pos);
    };
    skip();
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-')
            number += '-';
        ++pos;
    }
    qsizetype mantissaDigits = appendDigits(text, pos, number, skipBlanks);
    if (pos < text.size() && text[pos] == u'.') {
        number += '.';
        ++pos;
        mantissaDigits += appendDigits(text, pos, number, skipBlanks);
    }
    if (mantissaDigits == 0)
        return {};

    // The exponent counts only when at least one digit follows the E and its sign.
    qsizetype exponentPos = pos;
    skip();
    if (pos < text.size() && (text[pos] == u'E' || text[pos] == u'e')) {
        std::string exponent = "e";
        ++pos;
        skip();
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
            exponent += char(text[pos].unicode());
            ++pos;
        }
        if (appendDigits(text, pos, exponent, skipBlanks) > 0) {
            number += exponent;
            return number;
        }
    }
    pos = exponentPos;
    return number;
}

} // namespace

double leadingNumber(QStringView text) {
    return readLeadingNumber(text).value;
}

LeadingNumberRead readLeadingNumber(QStringView text) {
    qsizetype pos = 0;
    const std::string number = scanNumber(text, pos, true);
    // A sign or point without digits is not used either.
    if (number.empty())
        pos = 0;
    skipLeadingNumberBlanks(text, pos);
    return {.value = number.empty() ? 0.0 : parseCNumber(number),
            .unusedFrom = pos,
            .blank = number.empty() && pos == text.size()};
}

std::optional<double> strictNumber(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QStringView core = text.sliced(begin, end - begin);

    qsizetype pos = 0;
    const std::string number = scanNumber(core, pos, false);
    if (number.empty() || pos != core.size())
        return std::nullopt;
    const double value = parseCNumber(number);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> wholeNumber(QStringView text) {
    const std::optional<double> value = strictNumber(text);
    if (!value)
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(*value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

QString numberToText(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    char buffer[64];
    const auto fifteenDigits = [&buffer](double number) {
        const auto result = std::to_chars(std::begin(buffer), std::end(buffer), number,
                                          std::chars_format::general, 15);
        return std::string(buffer, result.ptr);
    };
    std::string text = fifteenDigits(value);
    // Rounded to nearest, the largest doubles (from 1.797693134862315E+308 on) give a text
    // beyond the largest double, which reads back as infinity. For them the digits are cut
    // toward zero instead: a few steps down to the next double below that bound write the
    // same 15 digits as cutting the value itself would. Reading back raises the overflow
    // flag for such a text; a calculation's floating-point check must not see it.
    std::fexcept_t raised{};
    std::fegetexceptflag(&raised, FE_ALL_EXCEPT);
    while (!std::isfinite(parseCNumber(text))) {
        value = std::nextafter(value, 0.0);
        text = fifteenDigits(value);
    }
    std::fesetexceptflag(&raised, FE_ALL_EXCEPT);
    QString shown = QString::fromStdString(text);
    shown.replace(u'e', u'E');
    return shown;
}

FloatingPointCheck::FloatingPointCheck() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool FloatingPointCheck::passed(double result) const {
    return std::isfinite(result) && std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0;
}

} // namespace norq
