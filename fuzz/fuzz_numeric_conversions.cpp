// libFuzzer target for the numeric conversions every calculator shares: whatever a student
// types, the readers must agree with each other, and the number-to-text form must read back
// to itself. The input is taken as typed text and, from its first eight bytes, as a double.

#include "numbers/numericconversions.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

// Equal, and the same zero: the readers keep the sign of "-0".
bool sameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

bool isExponentForm(double rounded) {
    const double size = std::fabs(rounded);
    return size != 0.0 && (size < 1E-4 || size >= 1E15); // zero is written "0"
}

void checkText(double value) {
    const QString text = norq::numberToText(value);
    if (!std::isfinite(value)) {
        check(text.isEmpty());
        return;
    }
    check(!text.isEmpty() && text != QStringLiteral("-0"));
    for (const QChar c : text)
        check((c >= u'0' && c <= u'9') || c == u'.' || c == u'E' || c == u'+' || c == u'-');
    check(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
          !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));

    // The text is the value rounded to 15 significant digits (cut toward zero where
    // rounding would pass the largest double), so it always reads back as a finite number.
    const double rounded = norq::leadingNumber(text);
    check(std::isfinite(rounded));
    check(std::fabs(rounded - value) <=
          std::fabs(value) * 1E-14 + std::numeric_limits<double>::denorm_min());
    check(norq::numberToText(rounded) == text);
    check(text.contains(u'E') == isExponentForm(rounded));
    const std::optional<double> strict = norq::strictNumber(text);
    check(strict && sameDouble(*strict, rounded));
}

void checkReaders(const QString& text) {
    const double leading = norq::leadingNumber(text);
    checkText(leading);

    const std::optional<double> strict = norq::strictNumber(text);
    if (strict) {
        // Text the strict reader accepts holds nothing the leading reader would skip or stop at.
        check(std::isfinite(*strict));
        check(sameDouble(*strict, leading));
        checkText(*strict);
    }

    const std::optional<std::int16_t> whole = norq::wholeNumber(text);
    const bool inRange =
        strict && std::nearbyint(*strict) >= -32768.0 && std::nearbyint(*strict) <= 32767.0;
    check(whole.has_value() == inRange);
    if (whole) {
        const double distance = std::fabs(*strict - *whole);
        check(distance <= 0.5);
        if (distance == 0.5)
            check(*whole % 2 == 0); // a half goes to the even neighbour
        check(norq::wholeNumber(norq::numberToText(*whole)) == whole);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkReaders(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        checkText(value);
    }
    return 0;
}
