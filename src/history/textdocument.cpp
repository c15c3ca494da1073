#include "textdocument.h"

#include "shell/screen.h"

#include <QPlainTextEdit>

namespace norq {

QString readTextDocument(QByteArrayView /*bytes*/, ReadMode /*mode*/) {
    return {};
}

void loadTextDocument(Screen& /*page*/, QPlainTextEdit* box, const QString& /*fileName*/,
                      ReadMode /*mode*/) {
    box->clear();
}

} // namespace norq
