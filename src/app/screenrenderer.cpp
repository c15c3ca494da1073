#include "screenrenderer.h"

#include "shell/screen.h"
#include "shell/screencatalogue.h"

#include <QAbstractButton>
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
    for (const QString& request : std::as_const(forms)) {
        // FORM:BUTTON:BUTTON... clicks those buttons first, to draw a screen in use.
        const QStringList parts = request.split(u':');
        const QString& form = parts.first();
        if (!catalogue.show(form)) {
            err << "no screen named " << form << '\n';
            ++failures;
            continue;
        }
        Screen* screen = catalogue.loadedScreen(form);
        for (const QString& buttonName : parts.mid(1)) {
            if (auto* button = screen->findChild<QAbstractButton*>(buttonName))
                button->click();
            else
                err << form << " has no button " << buttonName << '\n';
        }
        QCoreApplication::processEvents();
        // A button that opened another screen hid this one: draw the screen it opened.
        if (!screen->isVisible()) {
            for (const QString& other : catalogue.loadedForms()) {
                Screen* opened = catalogue.loadedScreen(other);
                if (opened->isVisible())
                    screen = opened;
            }
        }
        const QString file =
            QDir(directory).filePath(QString(request).replace(u':', u'-') + QStringLiteral(".png"));
        if (!screen->grab().save(file)) {
            err << "cannot write " << file << '\n';
            ++failures;
        }
        for (const QString& other : catalogue.loadedForms())
            catalogue.hide(other);
    }
    return failures;
}

} // namespace norq
