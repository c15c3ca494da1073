#include "documentloader.h"

#include <QFile>
#include <QFileInfo>

namespace norq {

LoadedDocument loadDocument(const QString& directory, const QString& fileName, ReadMode mode,
                            qint64 sizeLimit) {
    // The separator goes in whether or not the directory already ends in one.
    const QString path = directory + u'/' + fileName;
    const auto refused = [&](DocumentProblem problem, qint64 size = 0) {
        return LoadedDocument{
            .error = DocumentError{
                .fileName = fileName, .directory = directory, .problem = problem, .size = size}};
    };
    // Asked before opening: opening a pipe waits until something writes to it, and a
    // device such as a random source never ends. A link counts as what it leads to.
    const QFileInfo found(path);
    if (!found.isFile())
        return refused(DocumentProblem::Unreadable);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return refused(DocumentProblem::Unreadable);
    // The size of the file that was opened, which may not be the one looked at above.
    const qint64 size = file.size();
    if (size > sizeLimit)
        return refused(DocumentProblem::TooLarge, size);
    // No more than that size, even if the file grows while it is read.
    const QByteArray bytes = file.read(size);
    if (file.error() != QFileDevice::NoError)
        return refused(DocumentProblem::Unreadable);
    return {.text = readTextDocument(bytes, mode)};
}

} // namespace norq
