// libFuzzer target for the reading-document reader: whatever bytes a document holds, both
// read modes must neither crash nor invent text. They only ever drop characters from the
// decoded document (valid UTF-8 as UTF-8, anything else as Windows-1252).

#include "history/textdocument.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

// The document as the reader sees it before either mode drops anything.
QString decoded(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("Windows-1252", QStringDecoder::Flag::Stateless);
    return windows1252.isValid() ? QString(windows1252(bytes)) : QString::fromLatin1(bytes);
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Whether `part` can be had from `whole` by dropping characters only.
bool isSubsequence(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (const QChar c : whole) {
        if (at < part.size() && part[at] == c)
            ++at;
    }
    return at == part.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const QString document = decoded(bytes);

    const QString lines = norq::readTextDocument(bytes, norq::ReadMode::ByLine);
    check(lines.size() <= qsizetype(size));
    QString withoutLineEnds = document;
    withoutLineEnds.removeIf(isLineEnd);
    check(lines == withoutLineEnds);

    const QString fields = norq::readTextDocument(bytes, norq::ReadMode::ByField);
    check(fields.size() <= qsizetype(size));
    check(isSubsequence(fields, document));
    // Without quotes every comma and line end is a separator, and separators are dropped.
    if (!document.contains(u'"'))
        check(!fields.contains(u',') && !fields.contains(u'\r') && !fields.contains(u'\n'));
    return 0;
}
