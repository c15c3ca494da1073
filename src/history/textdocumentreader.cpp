// The pure half of the document reader: bytes in, text out. It lives apart from the
// loader so that it builds with QtCore alone (the fuzzer compiles it without widgets).
//
// Documents can run to many megabytes, so the reader makes one pass over the bytes and
// writes the text straight into the string it returns. Every byte the read modes look at
// (quote, comma, CR, LF, blank, tab) is ASCII, which never occurs inside a UTF-8
// multi-byte sequence and means the same in Windows-1252, so the items can be cut out of
// the bytes and decoded as they are copied. The pass first assumes UTF-8 and checks every
// sequence of the whole file on the way, dropped ones included; the first invalid one
// starts the pass again in Windows-1252. Runs of plain ASCII go sixteen bytes at a time.

#include "textdocument.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <cstring>

namespace norq {
namespace {

// GCC and clang vector types: portable SIMD, compiled to SSE2 on x86-64 and NEON on ARM.
using Bytes = unsigned char __attribute__((vector_size(16)));
using Units = std::uint16_t __attribute__((vector_size(32)));
constexpr qsizetype blockSize = sizeof(Bytes);

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// Whether the sixteen bytes at `in` are all ASCII and hold none of `Stops`.
template <char... Stops> bool isPlainBlock(const char* in) {
    Bytes block;
    std::memcpy(&block, in, sizeof block);
    const auto hits = (block >= 0x80) | ((block == static_cast<unsigned char>(Stops)) | ...);
    std::array<std::uint64_t, 2> halves{};
    std::memcpy(halves.data(), &hits, sizeof hits);
    return (halves[0] | halves[1]) == 0;
}

// The sixteen ASCII bytes at `in` as UTF-16.
void widenBlock(const char* in, char16_t* out) {
    Bytes block;
    std::memcpy(&block, in, sizeof block);
    const auto units = __builtin_convertvector(block, Units);
    std::memcpy(out, &units, sizeof units);
}

// Decodes the multi-byte UTF-8 sequence at `in` to `out`, by the rules of Qt's own decoder
// (no overlong forms, surrogates or code points past U+10FFFF; noncharacters are fine).
// Returns the length of the sequence, 0 if it is invalid, including when the document
// ends inside it.
qsizetype decodeUtf8(const char* in, const char* end, char16_t* out) {
    static constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(*in);
    qsizetype length = 0;
    if (lead >= 0xc2 && lead < 0xe0)
        length = 2;
    else if (lead >= 0xe0 && lead < 0xf0)
        length = 3;
    else if (lead >= 0xf0 && lead < 0xf5)
        length = 4;
    if (length == 0 || end - in < length)
        return 0;
    char32_t code = lead & (0x7fu >> length);
    for (qsizetype i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(in[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3fu);
    }
    if (code < smallest[std::size_t(length)] || QChar::isSurrogate(code) ||
        code > QChar::LastValidCodePoint)
        return 0;
    if (QChar::requiresSurrogates(code)) {
        out[0] = QChar::highSurrogate(code);
        out[1] = QChar::lowSurrogate(code);
    } else {
        out[0] = char16_t(code);
    }
    return length;
}

// Taken from the codec once, byte by byte (it maps every byte to exactly one character),
// so the text is what decoding the whole document with it gives.
const std::array<char16_t, 256>& windows1252() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> latin1{};
        for (std::size_t byte = 0; byte < latin1.size(); ++byte)
            latin1[byte] = char16_t(byte);
        QStringDecoder codec("Windows-1252", QStringDecoder::Flag::Stateless);
        if (!codec.isValid()) // a Qt built without ICU: Latin-1 differs only in 0x80-0x9F
            return latin1;
        std::array<char16_t, 256> mapped = latin1;
        for (std::size_t byte = 0x80; byte < mapped.size(); ++byte) {
            const char in = char(byte);
            const QString text = codec(QByteArrayView(&in, 1));
            if (text.size() == 1)
                mapped[byte] = text.front().unicode();
        }
        return mapped;
    }();
    return table;
}

enum class Encoding { Utf8, Windows1252 };

// One pass over the document in one encoding, writing the kept text to `out`. Only ever
// dropping bytes, and never making more than one character of one byte, it writes no
// further than the bytes it has read: `out` needs room for the whole document.
template <Encoding encoding> class Compactor {
public:
    Compactor(QByteArrayView bytes, char16_t* out)
        : in(bytes.begin())
        , end(bytes.end())
        , out(out) {}

    // False if the document is not valid UTF-8 (a UTF-8 pass only).
    bool run(ReadMode mode) { return mode == ReadMode::ByLine ? keepLines() : keepFields(); }
    char16_t* written() const { return out; }

private:
    bool keepLines() {
        while (in != end) {
            if (!copyUntil<'\r', '\n'>())
                return false;
            while (in != end && (*in == '\r' || *in == '\n'))
                ++in;
        }
        return true;
    }

    bool keepFields() {
        while (in != end) {
            while (in != end && (*in == ' ' || *in == '\t'))
                ++in;
            if (in == end)
                break;
            if (*in == '"') {
                ++in;
                if (!copyUntil<'"'>())
                    return false;
                // Whatever stands between the closing quote and the separator belongs to no
                // item. It is copied and taken back rather than skipped, so that its bytes
                // are checked as UTF-8 too.
                char16_t* const itemEnd = out;
                if (!copyUntil<',', '\r', '\n'>())
                    return false;
                out = itemEnd;
            } else if (!copyUntil<',', '\r', '\n'>()) {
                // Unquoted items are kept exactly as written: a number keeps its leading
                // zeros, a date its form, and a stray quote stays where it is.
                return false;
            }
            if (in != end)
                ++in; // the separator itself; an empty item between two of them adds nothing
        }
        return true;
    }

    // Copies and decodes the bytes up to the first of `Stops` or the end of the document.
    // cppcheck-suppress unusedPrivateFunction ; it misses calls with template arguments
    template <char... Stops> bool copyUntil() {
        // Locals rather than the members, so that the compiler keeps them in registers:
        // it cannot tell that the stores into the text leave the members alone.
        const char* from = in;
        char16_t* to = out;
        bool valid = true;
        for (;;) {
            while (end - from >= blockSize && isPlainBlock<Stops...>(from)) {
                widenBlock(from, to);
                from += blockSize;
                to += blockSize;
            }
            // Byte by byte up to the stop or non-ASCII byte in the block. Counting the bytes
            // before it from the block's bits instead would make the next load wait for the
            // count; this way the processor guesses ahead.
            while (from != end && isAscii(*from) && ((*from != Stops) && ...))
                *to++ = char16_t(*from++);
            if (from == end || ((*from == Stops) || ...))
                break;
            if constexpr (encoding == Encoding::Windows1252) {
                *to++ = windows1252()[static_cast<unsigned char>(*from++)];
            } else {
                const qsizetype length = decodeUtf8(from, end, to);
                valid = length != 0;
                if (!valid)
                    break;
                to += length == 4 ? 2 : 1; // beyond U+FFFF, a surrogate pair
                from += length;
            }
        }
        in = from;
        out = to;
        return valid;
    }

    const char* in;
    const char* end;
    char16_t* out;
};

template <Encoding encoding> bool compact(QByteArrayView bytes, ReadMode mode, QString& text) {
    auto* begin = reinterpret_cast<char16_t*>(text.data());
    Compactor<encoding> compactor(bytes, begin);
    if (!compactor.run(mode))
        return false;
    text.truncate(compactor.written() - begin);
    return true;
}

} // namespace

QString readTextDocument(QByteArrayView bytes, ReadMode mode) {
    QString text(bytes.size(), Qt::Uninitialized);
    // A byte order mark only starts a UTF-8 document; it is not part of its text.
    const QByteArrayView bom = "\xef\xbb\xbf";
    const QByteArrayView utf8 = bytes.startsWith(bom) ? bytes.sliced(bom.size()) : bytes;
    // A Windows-1252 document usually gives itself away at its first accented letter, so
    // the UTF-8 pass it costs is short; the second pass writes over the same string.
    if (!compact<Encoding::Utf8>(utf8, mode, text))
        compact<Encoding::Windows1252>(bytes, mode, text);
    return text;
}

} // namespace norq
