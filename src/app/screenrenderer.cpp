#include "screenrenderer.h"

#include "shell/screen.h"
#include "shell/screencatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

namespace norq {

int renderScreens(ScreenCatalogue& catalogue, const QString& directory, QStringList forms) {
    QTextStream err(stderr);
    if (!QDir().mkpath(directory)) {
        err << "cannot create " << directory << '\n';
        return 1;
    }
    if (forms.isEmpty())
        forms = catalogue.registeredForms();
    forms.removeAll(QStringLiteral("frmSplash")); // its timer would hand over mid-render
    int failures = 0;
    for (const QString& form : std::as_const(forms)) {
        if (!catalogue.show(form)) {
            err << "no screen named " << form << '\n';
            ++failures;
            continue;
        }
        Screen* screen = catalogue.loadedScreen(form);
        QCoreApplication::processEvents();
        const QString file = QDir(directory).filePath(form + QStringLiteral(".png"));
        if (!screen->grab().save(file)) {
            err << "cannot write " << file << '\n';
            ++failures;
        }
        screen->hide();
    }
    return failures;
}

} // namespace norq
