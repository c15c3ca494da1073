// The Norq Ridovido Helper: every subsystem registers its screens in one catalogue, and
// the program runs until the catalogue has no screen left.

#include "platform/qtruntimeservices.h"
#include "shell/screencatalogue.h"
#include "shell/shellscreens.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norq-helper"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));
    // The catalogue decides when the program ends, not the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);

    norq::QtRuntimeServices services;
    norq::ScreenCatalogue catalogue(services);
    norq::registerShellScreens(catalogue);

    QObject::connect(&catalogue, &norq::ScreenCatalogue::programEnded, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    catalogue.show(QStringLiteral("frmSplash"));
    return QApplication::exec();
}
