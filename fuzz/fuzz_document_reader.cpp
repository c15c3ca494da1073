// libFuzzer target for the reading-document reader: whatever bytes a document holds, both
// read modes must neither crash nor invent text. They only ever drop characters from the
// decoded document (valid UTF-8 as UTF-8, anything else as Windows-1252).

#include "documents/textdocument.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

// The document as the reader should see it before either mode drops anything, decoded
// apart from the reader: Windows-1252 through Qt's codec, which maps the bytes the
// encoding leaves undefined to the C1 controls as the reader does. None on a Qt built
// without that codec, for a document that is not UTF-8.
std::optional<QString> decoded(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("Windows-1252", QStringDecoder::Flag::Stateless);
    if (!windows1252.isValid())
        return std::nullopt;
    return QString(windows1252(bytes));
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
    const QString lines = norq::readTextDocument(bytes, norq::ReadMode::ByLine);
    check(lines.size() <= qsizetype(size));
    check(!lines.contains(u'\r') && !lines.contains(u'\n'));
    const QString fields = norq::readTextDocument(bytes, norq::ReadMode::ByField);
    check(fields.size() <= qsizetype(size));

    const std::optional<QString> decodedDocument = decoded(bytes);
    if (!decodedDocument)
        return 0;
    const QString& document = *decodedDocument;
    QString withoutLineEnds = document;
    withoutLineEnds.removeIf(isLineEnd);
    check(lines == withoutLineEnds);
    check(isSubsequence(fields, document));
    // Without quotes every comma and line end is a separator, and separators are dropped.
    if (!document.contains(u'"'))
        check(!fields.contains(u',') && !fields.contains(u'\r') && !fields.contains(u'\n'));
    return 0;
}
