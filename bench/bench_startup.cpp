// Start-up as a person sees it: the time from launching the process to its first window
// being mapped and exposed on a real X server, and the resident memory then, for the
// program (its splash) and for a bare Qt window, both on Qt's xcb platform. Each figure is
// the median of several runs taken in turn, so that a busy moment of the machine hits all
// of them alike. The bare window is measured twice: empty (the floor), and showing one line
// of text, which pays for font set-up as every window with letters does.
//
// The X server is a private Xvfb on the first free display, started here and stopped when
// the benchmark ends, so a desktop's compositor or other clients never skew the figures.
//
// Usage: bench_startup PROGRAM BARE_WINDOW [runs, default 15]

#include "benchtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTextStream>

#include <array>
#include <chrono>
#include <vector>

namespace {

// The same clock the probe prints (steady_clock is the monotonic clock on Linux).
long long steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A private X server for the runs; the destructor stops it.
class VirtualDisplay {
public:
    ~VirtualDisplay() {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
            server.waitForFinished(5000);
        }
    }

    // Starts Xvfb and waits until it accepts clients. Returns the display name (":N"), or
    // an empty string with `error` set.
    QString start(QString& error) {
        // -displayfd makes Xvfb choose a free display itself and write its number once it
        // is ready, which avoids both guessing numbers and polling for the socket.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(10000)) {
            error =
                QStringLiteral("cannot start Xvfb (Debian package xvfb): ") + server.errorString();
            return {};
        }
        QByteArray number;
        while (!number.contains('\n')) {
            if (!server.waitForReadyRead(10000)) {
                error = QStringLiteral("Xvfb did not report a display: ") +
                        QString::fromLocal8Bit(server.readAllStandardError());
                return {};
            }
            number += server.readAllStandardOutput();
        }
        return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }

private:
    QProcess server;
};

// Qt looks for its xcb platform plugin at run time; without it every run would fail with a
// message less clear than this one.
bool xcbPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*qxcb*")}, QDir::Files).isEmpty();
}

struct Sample {
    double milliseconds = 0;
    double residentMiB = 0;
};

// One program measured; for a floor, also the targets the program's figures have against
// it (NaN: reported, no target).
struct Subject {
    QString program;
    QStringList arguments;
    std::string name;
    double timeTarget = NAN;
    double memoryTarget = NAN;
};

bool measure(const Subject& subject, const QProcessEnvironment& environment, Sample& sample,
             QString& error) {
    QProcess process;
    process.setProcessEnvironment(environment);
    const long long started = steadyNanoseconds();
    process.start(subject.program, subject.arguments);
    if (!process.waitForFinished(30000)) {
        error = process.errorString();
        return false;
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3 || fields.at(0) != "startup-probe") {
        error = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    sample.milliseconds = double(fields.at(1).toLongLong() - started) / 1e6;
    sample.residentMiB = double(fields.at(2).toLongLong()) / 1024.0;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 3) {
        err << "usage: bench_startup PROGRAM BARE_WINDOW [runs]\n";
        return 2;
    }
    if (!xcbPluginInstalled()) {
        err << "the Qt xcb platform plugin is missing from "
            << QLibraryInfo::path(QLibraryInfo::PluginsPath)
            << "/platforms (Debian package qt6-qpa-plugins)\n";
        return 1;
    }
    VirtualDisplay display;
    QString error;
    const QString displayName = display.start(error);
    if (displayName.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    const int runs = arguments.size() > 3 ? arguments.at(3).toInt() : 15;
    const std::array<Subject, 3> subjects = {
        Subject{.program = arguments.at(1),
                .arguments = {QStringLiteral("--startup-probe")},
                .name = "norq-helper"},
        Subject{.program = arguments.at(2),
                .arguments = {},
                .name = "bare window",
                .timeTarget = 1.0,
                .memoryTarget = 1.1},
        Subject{.program = arguments.at(2),
                .arguments = {QStringLiteral("--with-text")},
                .name = "bare window with text"},
    };
    std::array<std::vector<double>, 3> times;
    std::array<std::vector<double>, 3> memory;
    // One unrecorded round first: the first client of a fresh X server and the first read
    // of each binary pay once for caches that every later start finds warm.
    for (int run = -1; run < runs; ++run) {
        for (std::size_t which = 0; which < subjects.size(); ++which) {
            Sample sample;
            if (!measure(subjects.at(which), environment, sample, error)) {
                err << "no report from " << subjects.at(which).program << ": " << error << '\n';
                return 1;
            }
            if (run >= 0) {
                times.at(which).push_back(sample.milliseconds);
                memory.at(which).push_back(sample.residentMiB);
            }
        }
    }
    using norq::bench::Figure;
    using norq::bench::median;
    using norq::bench::printFigure;
    // Subject 0 is the program; every other one is a floor it is compared with.
    for (std::size_t which = 1; which < subjects.size(); ++which) {
        const Subject& floor = subjects.at(which);
        printFigure(Figure{.benchmark = "start-up",
                           .what = "time to splash on X (Xvfb, xcb)",
                           .median = median(times[0]),
                           .unit = "ms",
                           .referenceName = floor.name,
                           .referenceMedian = median(times.at(which)),
                           .ratioTarget = floor.timeTarget});
        printFigure(Figure{.benchmark = "start-up",
                           .what = "resident memory at splash on X",
                           .median = median(memory[0]),
                           .unit = "MiB",
                           .referenceName = floor.name,
                           .referenceMedian = median(memory.at(which)),
                           .ratioTarget = floor.memoryTarget});
    }
    return 0;
}
