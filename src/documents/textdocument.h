#pragma once

// The reader of reading documents: a document's bytes in, the text its page shows out.
// Pure, so that it can be tested with tables of bytes and fuzzed without a window.

#include <QByteArrayView>
#include <QString>

namespace norq {

enum class ReadMode {
    ByField, // items separated by commas and line ends; quoted items keep their commas
    ByLine,  // whole lines; only the line ends are dropped
};

// The text a document shows in `mode`. Valid UTF-8 is read as UTF-8 (a byte order mark in
// front is no part of the text), anything else as Windows-1252. Unquoted items are kept
// exactly as written: a number keeps its leading zeros, a date its form, and a stray quote
// stays where it is.
QString readTextDocument(QByteArrayView bytes, ReadMode mode);

} // namespace norq
