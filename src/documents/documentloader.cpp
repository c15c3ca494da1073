#include "documentloader.h"

#include <QFile>

namespace norq {

LoadedDocument loadDocument(const QString& directory, const QString& fileName, ReadMode mode) {
    // The separator goes in whether or not the directory already ends in one.
    QFile file(directory + u'/' + fileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return {.text = readTextDocument(bytes, mode)};
    }
    return {.error = DocumentError{.fileName = fileName, .directory = directory}};
}

} // namespace norq
