#pragma once

// Loading a reading document from the program directory: the whole file, read afresh on
// every call and closed before it returns, turned into its text by the reader. What the
// page does with the text, or with a document that is not there, is the page's business.

#include "documents/textdocument.h"

#include <QString>

#include <optional>

namespace norq {

struct DocumentError {
    QString fileName;  // the bare name asked for
    QString directory; // where it was looked for
};

// The document's text, or why there is none.
struct LoadedDocument {
    QString text{}; // empty when `error` is set
    std::optional<DocumentError> error{};
};

// Reads `fileName` from `directory` in `mode`. A file that is missing or cannot be read (a
// folder in its place, a read that fails half-way) gives an error naming it.
LoadedDocument loadDocument(const QString& directory, const QString& fileName, ReadMode mode);

} // namespace norq
