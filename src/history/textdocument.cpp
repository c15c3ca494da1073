#include "textdocument.h"

#include "platform/runtimeservices.h"
#include "shell/boundedparagraphs.h"
#include "shell/screen.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

namespace norq {

void loadTextDocument(Screen& page, QPlainTextEdit* box, const QString& fileName, ReadMode mode) {
    box->clear();
    const QString directory = page.services().programDirectory();
    QFile file(directory + u'/' + fileName);
    QByteArray bytes;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.readAll();
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        page.services().messageBox(
            &page,
            QStringLiteral("The reading text \"%1\" could not be opened. It belongs in the "
                           "program folder:\n%2\n\nReinstalling the program puts it back.")
                .arg(fileName, QDir::toNativeSeparators(directory)),
            MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Document Not Found"));
        return;
    }
    // A document that is one huge paragraph (one long line, one huge field) would freeze
    // the page while the box lays it out; it is shown in paragraphs of bounded length.
    box->setPlainText(withBoundedParagraphs(readTextDocument(bytes, mode)));
}

} // namespace norq
