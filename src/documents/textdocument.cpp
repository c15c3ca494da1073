#include "textdocument.h"

#include <QStringDecoder>

#include <array>

namespace norq {
namespace {

// Windows-1252 is Latin-1 but for 0x80-0x9F. The five bytes it leaves undefined there stay
// the C1 control characters of the same number, as in Latin-1.
constexpr std::array<char16_t, 32> windows1252Specials = {
    u'\u20ac', u'\u0081', u'\u201a', u'\u0192', u'\u201e', u'\u2026', u'\u2020', u'\u2021',
    u'\u02c6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008d', u'\u017d', u'\u008f',
    u'\u0090', u'\u2018', u'\u2019', u'\u201c', u'\u201d', u'\u2022', u'\u2013', u'\u2014',
    u'\u02dc', u'\u2122', u'\u0161', u'\u203a', u'\u0153', u'\u009d', u'\u017e', u'\u0178',
};

constexpr std::array<char16_t, 256> windows1252Table() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = char16_t(byte);
    for (std::size_t special = 0; special < windows1252Specials.size(); ++special)
        table[0x80 + special] = windows1252Specials[special];
    return table;
}

constexpr std::array<char16_t, 256> windows1252 = windows1252Table();

// The whole document decoded, before either mode drops anything. The choice of encoding
// looks at every byte, dropped ones included: a sequence split by a line end, or an
// invalid byte in text no item keeps, makes the whole file Windows-1252.
QString decode(QByteArrayView bytes) {
    // Stateless: a sequence cut off by the end of the document is an error, not a wait for
    // more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // The decoder made room for one character a byte, and a shorter text keeps that room:
    // the Windows-1252 text, exactly one character a byte, is written over it.
    text.resize(bytes.size());
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(windows1252[static_cast<unsigned char>(byte)]);
    return text;
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool isSeparator(QChar c) {
    return c == u',' || isLineEnd(c);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Keeps the items of `text` in place, one after another: the text only ever shrinks.
void keepFields(QString& text) {
    QChar* const begin = text.data();
    const QChar* in = begin;
    const QChar* const end = begin + text.size();
    QChar* out = begin;
    while (in != end) {
        while (in != end && isBlank(*in))
            ++in;
        if (in == end)
            break;
        if (*in == u'"') {
            // Up to the closing quote, separators and all. Whatever stands between the
            // closing quote and the next separator belongs to no item.
            for (++in; in != end && *in != u'"'; ++in)
                *out++ = *in;
            while (in != end && !isSeparator(*in))
                ++in;
        } else {
            for (; in != end && !isSeparator(*in); ++in)
                *out++ = *in;
        }
        if (in != end)
            ++in; // the separator; an empty item between two of them adds nothing
    }
    text.truncate(out - begin);
}

} // namespace

QString readTextDocument(QByteArrayView bytes, ReadMode mode) {
    QString text = decode(bytes);
    if (mode == ReadMode::ByLine)
        text.removeIf(isLineEnd);
    else
        keepFields(text);
    return text;
}

} // namespace norq
