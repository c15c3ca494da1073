// The pure half of the document reader: bytes in, text out. It lives apart from the
// loader so that it builds with QtCore alone (the fuzzer compiles it without widgets).

#include "textdocument.h"

#include <QStringDecoder>

#include <algorithm>

namespace norq {
namespace {

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool isSeparator(QChar c) {
    return c == u',' || isLineEnd(c);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString decode(QByteArrayView bytes) {
    // Stateless, so a multi-byte sequence cut off at the end counts as invalid UTF-8
    // instead of being held back silently.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("Windows-1252", QStringDecoder::Flag::Stateless);
    if (!windows1252.isValid()) // a Qt built without ICU: Latin-1 differs only in 0x80-0x9F
        return QString::fromLatin1(bytes);
    return windows1252(bytes);
}

// Both read modes only ever drop characters, so the decoded text is compacted in place:
// `out` never passes `in`, and the whole document costs one pass and one allocation.
QChar* keepLines(const QChar* in, const QChar* end, QChar* out) {
    for (; in != end; ++in) {
        if (!isLineEnd(*in))
            *out++ = *in;
    }
    return out;
}

QChar* keepFields(const QChar* in, const QChar* end, QChar* out) {
    while (in != end) {
        while (in != end && isBlank(*in))
            ++in;
        if (in == end)
            break;
        if (*in == u'"') {
            const QChar* close = std::find(in + 1, end, u'"');
            for (const QChar* c = in + 1; c != close; ++c)
                *out++ = *c;
            // Whatever stands between the closing quote and the separator belongs to no item.
            in = std::find_if(close, end, isSeparator);
        } else {
            // Unquoted items are kept exactly as written: a number keeps its leading zeros,
            // a date its form, and a stray quote stays where it is.
            for (; in != end && !isSeparator(*in); ++in)
                *out++ = *in;
        }
        if (in != end)
            ++in; // the separator itself; an empty item between two of them adds nothing
    }
    return out;
}

} // namespace

QString readTextDocument(QByteArrayView bytes, ReadMode mode) {
    QString text = decode(bytes);
    if (text.isEmpty())
        return text;
    QChar* begin = text.data();
    const QChar* end = begin + text.size();
    const QChar* kept =
        mode == ReadMode::ByLine ? keepLines(begin, end, begin) : keepFields(begin, end, begin);
    text.truncate(kept - begin);
    return text;
}

} // namespace norq
