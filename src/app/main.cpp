// The Norq Ridovido Helper: every subsystem registers its screens in one catalogue, and
// the program runs until the catalogue has no screen left.

#include "everyscreen.h"
#include "hub/registration.h"
#include "hub/splashscreen.h"
#include "platform/qtruntimeservices.h"
#include "screenrenderer.h"
#include "shell/screen.h"
#include "shell/screencatalogue.h"
#include "startupprobe.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norq-helper"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // The files are read only when a window first needs its icon, not at start.
    QIcon icon;
    for (const int size : {32, 64, 256})
        icon.addFile(QStringLiteral(":/pictures/app-icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The catalogue decides when the program ends, not the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);

    norq::QtRuntimeServices services;
    norq::ScreenCatalogue catalogue(services);
    // --render-screens DIR [FORM...]: draw screens into PNG files and quit.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == u"--render-screens") {
        norq::registerEveryScreen(catalogue);
        return norq::renderScreens(catalogue, arguments.at(2), arguments.mid(3)) == 0 ? 0 : 1;
    }

    QObject::connect(&catalogue, &norq::ScreenCatalogue::programEnded, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    // The splash comes up first; the helpers' screens are registered while it is on view,
    // long before its timer hands over to the hub.
    norq::registerHubScreens(catalogue);
    const QString splashForm = norq::SplashScreen::form.toString();
    catalogue.show(splashForm);
    auto* splash = qobject_cast<norq::SplashScreen*>(catalogue.loadedScreen(splashForm));
    QObject::connect(splash, &norq::SplashScreen::bannerOnView, &catalogue,
                     [&catalogue] { norq::registerHelperScreens(catalogue); });
    // --startup-probe: report when the splash is on screen, for the start-up benchmark.
    if (arguments.size() == 2 && arguments.at(1) == u"--startup-probe")
        return norq::reportWhenShown(*splash);
    return QApplication::exec();
}
