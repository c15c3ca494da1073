// Start-up: the time from starting the process to its first window being on screen, and
// the resident memory then, for the program (its splash) and for a bare Qt window, each
// the median of several runs taken in turn, so that a busy moment of the machine hits
// all of them alike. The bare window is measured twice: empty (the floor), and showing
// one line of text, which pays for font set-up as every window with letters does.
//
// Usage: bench_startup PROGRAM BARE_WINDOW [runs, default 15]

#include "benchtable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

#include <ctime>
#include <vector>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double milliseconds = 0;
    double residentMiB = 0;
};

bool measure(const QString& program, const QStringList& arguments, Sample& sample) {
    QProcess process;
    const long long started = monotonicNanoseconds();
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return false;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3 || fields.at(0) != "startup-probe")
        return false;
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
    const int runs = arguments.size() > 3 ? arguments.at(3).toInt() : 15;
    std::vector<double> times[3];
    std::vector<double> memory[3];
    const QString programs[3] = {arguments.at(1), arguments.at(2), arguments.at(2)};
    const QStringList programArguments[3] = {
        {QStringLiteral("--startup-probe")}, {}, {QStringLiteral("--with-text")}};
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 3; ++which) {
            Sample sample;
            if (!measure(programs[which], programArguments[which], sample)) {
                err << "no report from " << programs[which] << '\n';
                return 1;
            }
            times[which].push_back(sample.milliseconds);
            memory[which].push_back(sample.residentMiB);
        }
    }
    using norq::bench::Figure;
    using norq::bench::median;
    using norq::bench::printFigure;
    const double time = median(times[0]);
    const double rss = median(memory[0]);
    printFigure(Figure{"start-up", "time to splash", time, "ms", "bare window", median(times[1]),
                       1.30, NAN});
    printFigure(Figure{"start-up", "resident memory at splash", rss, "MiB", "bare window",
                       median(memory[1]), 1.50, NAN});
    printFigure(Figure{"start-up", "time to splash", time, "ms", "bare window with text",
                       median(times[2]), NAN, NAN});
    printFigure(Figure{"start-up", "resident memory at splash", rss, "MiB", "bare window with text",
                       median(memory[2]), NAN, NAN});
    return 0;
}
