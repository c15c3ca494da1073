/*
 * Builds one QMimeData carrying both forms; the clipboard takes ownership of it once set.
 */
#include "shell/richclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace norq {

void copyRichText(const QString& plain, const QString& html) {
    auto* data = new QMimeData;
    data->setText(plain);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace norq
