// Start-up: the time from starting the process to its first window being on screen, and
// the resident memory then, for the program (its splash) and for a bare Qt window, each
// the median of several runs, with the program's ratio to the bare window. The bare window
// is measured twice: empty, and showing one line of text (font set-up is most of the
// difference between the two).
//
// Usage: bench_startup PROGRAM BARE_WINDOW [runs, default 15]

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() < 3) {
        out << "usage: bench_startup PROGRAM BARE_WINDOW [runs]\n";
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
                out << "no report from " << programs[which] << '\n';
                return 1;
            }
            times[which].push_back(sample.milliseconds);
            memory[which].push_back(sample.residentMiB);
        }
    }
    const double time = median(times[0]);
    const double rss = median(memory[0]);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out << "start-up to splash (median of " << runs << " runs; targets in brackets)\n";
    const char* const floors[] = {"bare window", "bare window with text"};
    for (int floor = 1; floor <= 2; ++floor) {
        const double floorTime = median(times[floor]);
        const double floorRss = median(memory[floor]);
        out << "  against " << floors[floor - 1] << ": time " << qSetRealNumberPrecision(1)
            << floorTime << " ms  program " << time << " ms  ratio " << qSetRealNumberPrecision(2)
            << time / floorTime << " (1.30);  memory " << qSetRealNumberPrecision(1) << floorRss
            << " MiB  program " << rss << " MiB  ratio " << qSetRealNumberPrecision(2)
            << rss / floorRss << " (1.50)\n";
    }
    return 0;
}
