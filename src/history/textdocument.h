#pragma once

// Reading documents: plain-text files in the program directory, poured into a page's text
// box each time the page is opened. readTextDocument is the pure reader (bytes in, text
// out); loadTextDocument fills a box from a file and reports a missing file once.

#include <QByteArrayView>
#include <QString>

class QPlainTextEdit;

namespace norq {

class Screen;

enum class ReadMode {
    ByField, // items separated by commas and line ends; quoted items keep their commas
    ByLine,  // whole lines; only the line ends are dropped
};

// The text a document shows in `mode`. Valid UTF-8 is read as UTF-8, anything else as
// Windows-1252.
QString readTextDocument(QByteArrayView bytes, ReadMode mode);

// Empties `box`, then fills it with the document `fileName` from the program directory,
// every character of it; a paragraph too long to lay out at once is shown as several (see
// shell/boundedparagraphs.h). A missing or unreadable document leaves the box empty and
// shows one message box naming the file; the program goes on.
void loadTextDocument(Screen& page, QPlainTextEdit* box, const QString& fileName, ReadMode mode);

} // namespace norq
