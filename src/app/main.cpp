// The Norq Ridovido Helper: every subsystem registers its screens in one catalogue, and
// the program runs until the catalogue has no screen left.

#include "commandline.h"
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

#include <cstdio>

namespace {

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("norq-helper"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NORQ_VERSION));
}

// Prints what the command line answers and gives the exit status: 0 for an answer, 2 for
// arguments the program does not take.
int answer(const norq::CommandLine& line) {
    const bool refused = line.action == norq::CommandLine::Action::Refuse;
    std::fputs(line.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Help and the version are printed without connecting to a display, so they work on a
    // console with none.
    QStringList given;
    for (int at = 0; at < argc; ++at)
        given << QString::fromLocal8Bit(argv[at]);
    if (norq::asksOnlyForAnAnswer(given)) {
        const QCoreApplication console(argc, argv);
        nameTheProgram();
        return answer(norq::readCommandLine(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    nameTheProgram();
    // Links the windows to the installed launcher, so a desktop shows its name and icon for
    // them (the Wayland app id; on X11 the launcher's StartupWMClass names the program).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.pellanor.NorqRidovidoHelper"));
    // Read after Qt has taken its own options, such as -style.
    const norq::CommandLine line = norq::readCommandLine(QApplication::arguments());
    if (line.action == norq::CommandLine::Action::Print ||
        line.action == norq::CommandLine::Action::Refuse)
        return answer(line);
    // The files are read only when a window first needs its icon, not at start.
    QIcon icon;
    for (const int size : {32, 64, 256})
        icon.addFile(QStringLiteral(":/pictures/app-icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The catalogue decides when the program ends, not the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);

    norq::QtRuntimeServices services;
    norq::ScreenCatalogue catalogue(services);
    if (line.action == norq::CommandLine::Action::RenderScreens) {
        norq::registerEveryScreen(catalogue);
        return norq::renderScreens(catalogue, line.renderFolder, line.forms) == 0 ? 0 : 1;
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
    if (line.action == norq::CommandLine::Action::StartupProbe)
        return norq::reportWhenShown(*splash);
    return QApplication::exec();
}
