// Screens: how long each screen takes to come up the first time (created, laid out, shown
// and painted) and again after it was hidden, and the resident memory once every screen
// is loaded. Each run is a fresh process (this program started again with --child), so a
// first opening pays what it pays in the program; the hub opens first, after the splash
// has been on view, as in the program. The other screens follow in catalogue order.
// Figures are medians over the runs.
//
// Usage: bench_screens [runs, default 5]
//        bench_screens --reopen FORM [times, default 1000]   reopens one screen over and
//        over, for a profiler (perf record -g bench_screens --reopen Periodic)

#include "app/everyscreen.h"
#include "app/startupprobe.h"
#include "benchtable.h"
#include "hub/splashscreen.h"
#include "platform/qtruntimeservices.h"
#include "shell/screen.h"
#include "shell/screencatalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString hub = QStringLiteral("frmHomeworkMain");
constexpr int reopeningsPerRun = 7;

// Shows `form` and returns the milliseconds until its window is on screen and painted.
double timeToShow(norq::ScreenCatalogue& catalogue, const QString& form) {
    QElapsedTimer timer;
    timer.start();
    catalogue.show(form);
    norq::waitUntilShown(*catalogue.loadedScreen(form));
    return double(timer.nsecsElapsed()) / 1e6;
}

// Hides and shows `form` `times` times, as a student goes back and forth; the median time
// to show it again.
double medianReopening(norq::ScreenCatalogue& catalogue, const QString& form, int times) {
    std::vector<double> reopenings;
    for (int n = 0; n < times; ++n) {
        catalogue.hide(form);
        QCoreApplication::processEvents();
        reopenings.push_back(timeToShow(catalogue, form));
    }
    return norq::bench::median(reopenings);
}

// One run: prints "FORM FIRST_MS REOPEN_MS" for every screen (the reopening as the median
// of reopeningsPerRun), then "rss KIB".
int runChild(norq::ScreenCatalogue& catalogue) {
    // As in the program, the hub follows the splash, which prepares the fonts while it is
    // on view; start-up measures the splash itself.
    const QString splash = QStringLiteral("frmSplash");
    catalogue.show(splash);
    QElapsedTimer onView;
    onView.start();
    while (onView.elapsed() < norq::SplashScreen::bannerOnViewDelayMs + 100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    catalogue.unload(splash);
    QCoreApplication::processEvents();

    QStringList forms = catalogue.registeredForms();
    forms.removeAll(splash);
    forms.removeAll(hub);
    forms.prepend(hub);
    for (const QString& form : std::as_const(forms)) {
        const double first = timeToShow(catalogue, form);
        const double again = medianReopening(catalogue, form, reopeningsPerRun);
        // Hidden at the end, as a screen is when the student moves on; it stays loaded.
        catalogue.hide(form);
        QCoreApplication::processEvents();
        std::printf("%s %.4f %.4f\n", qPrintable(form), first, again);
    }
    std::printf("rss %lld\n", norq::residentKibibytes());
    return 0;
}

// Opens `form` once, then reopens it `times` times; prints the median reopening.
int reopenRepeatedly(norq::ScreenCatalogue& catalogue, const QString& form, int times) {
    if (!catalogue.isRegistered(form)) {
        std::fprintf(stderr, "no screen named %s\n", qPrintable(form));
        return 1;
    }
    timeToShow(catalogue, form);
    std::printf("%s reopened %d times: median %.3f ms\n", qPrintable(form), times,
                medianReopening(catalogue, form, times));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool child = argc > 1 && QByteArray(argv[1]) == "--child";
    const bool reopen = argc > 2 && QByteArray(argv[1]) == "--reopen";
    if (child || reopen) {
        QApplication app(argc, argv);
        norq::QtRuntimeServices services;
        norq::ScreenCatalogue catalogue(services);
        norq::registerEveryScreen(catalogue);
        if (child)
            return runChild(catalogue);
        return reopenRepeatedly(catalogue, QString::fromLocal8Bit(argv[2]),
                                argc > 3 ? std::max(1, std::atoi(argv[3])) : 1000);
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTextStream err(stderr);
    QStringList order;
    QMap<QString, std::vector<double>> firsts;
    QMap<QString, std::vector<double>> reopens;
    std::vector<double> memory;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            err << "a run of the screens benchmark failed:\n" << child.readAllStandardError();
            return 1;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2 && fields[0] == "rss") {
                memory.push_back(fields[1].toDouble() / 1024.0);
            } else if (fields.size() == 3) {
                const QString form = QString::fromLatin1(fields[0]);
                if (run == 0)
                    order << form;
                firsts[form].push_back(fields[1].toDouble());
                reopens[form].push_back(fields[2].toDouble());
            }
        }
    }

    using norq::bench::Figure;
    using norq::bench::median;
    using norq::bench::printFigure;
    const std::string screens = "screens";
    for (const QString& form : std::as_const(order)) {
        const std::string name = form.toStdString();
        printFigure(
            Figure{screens, name + " first open", median(firsts[form]), "ms", "", NAN, NAN, 16.0});
        printFigure(
            Figure{screens, name + " reopen", median(reopens[form]), "ms", "", NAN, NAN, 16.0});
    }
    printFigure(Figure{screens, "resident memory, all " + std::to_string(order.size()) + " loaded",
                       median(memory), "MiB", "", NAN, NAN, NAN});
    return 0;
}
