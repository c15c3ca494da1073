#pragma once

// Loading a reading document from the program directory: the whole file, read afresh on
// every call and closed before it returns, turned into its text by the reader. What the
// page does with the text, or with a document that is not there, is the page's business.

#include "documents/textdocument.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace norq {

// The largest document read, in bytes. The longest the program ships is a few kilobytes;
// a file past this is no reading text, and its text (two bytes a character, and again in
// the box) would cost the program gigabytes.
inline constexpr qint64 largestDocument = qint64{64} * 1024 * 1024;

enum class DocumentProblem {
    // Missing, not a regular file (a folder, a pipe or a device, or a link to one), or a
    // read that failed.
    Unreadable,
    // Larger than the limit: refused without reading a byte of it.
    TooLarge,
};

struct DocumentError {
    QString fileName;  // the bare name asked for
    QString directory; // where it was looked for
    DocumentProblem problem = DocumentProblem::Unreadable;
    qint64 size = 0; // the file's size in bytes, when it is TooLarge
};

// The document's text, or why there is none.
struct LoadedDocument {
    QString text{}; // empty when `error` is set
    std::optional<DocumentError> error{};
};

// Reads `fileName` from `directory` in `mode`. Only a regular file (or a link to one) of at
// most `sizeLimit` bytes is read; anything else gives an error naming it.
LoadedDocument loadDocument(const QString& directory, const QString& fileName, ReadMode mode,
                            qint64 sizeLimit = largestDocument);

} // namespace norq
