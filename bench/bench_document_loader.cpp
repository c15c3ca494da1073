// How fast reading documents goes as they grow: documents of 1, 10 and 100 MB are written
// into a temporary folder under /tmp, in both read modes and both encodings the loader
// accepts, and the best of a few runs is reported for reading the file alone and for
// readTextDocument. Linear work shows as a steady time per byte. Rates are taken from the
// thread's CPU time, so other programs busy on the machine do not skew them; the wall
// time of the parse is shown beside them.
//
// Usage: bench_document_loader [largest size in MB, default 100]

#include "history/textdocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr qint64 megabyte = qint64(1024) * 1024;

struct Shape {
    const char* name;
    norq::ReadMode mode;
    bool windows1252;
};

const Shape shapes[] = {
    {"by field, UTF-8", norq::ReadMode::ByField, false},
    {"by field, Windows-1252", norq::ReadMode::ByField, true},
    {"by line, UTF-8", norq::ReadMode::ByLine, false},
    {"by line, Windows-1252", norq::ReadMode::ByLine, true},
};

// The documents look like the program's own: quoted lines ending in a blank for ByField,
// plain lines with commas for ByLine, with an accented letter now and then.
QByteArray makeDocument(const Shape& shape, qint64 size) {
    const QByteArray accent = shape.windows1252 ? QByteArray("\xe9") : QByteArray("\xc3\xa9");
    const QByteArray words = "The war began at Fort Sumter, South Carolina, in April 1861; "
                             "the caf" +
                             accent + " owner, aged 042, saw it";
    const QByteArray line =
        shape.mode == norq::ReadMode::ByField ? "  \"" + words + " \"\r\n" : words + " \r\n";
    QByteArray document;
    document.reserve(size + line.size());
    while (document.size() < size)
        document += line;
    document.truncate(size);
    return document;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Timing {
    double cpu = 1e300; // seconds
    double wall = 1e300;
};

// The best of `runs` timings.
Timing bestOf(int runs, const std::function<void()>& work) {
    Timing best;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double start = threadSeconds();
        work();
        best.cpu = std::min(best.cpu, threadSeconds() - start);
        best.wall = std::min(best.wall, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[]) {
    const qint64 largest = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTextStream out(stdout);
    QTemporaryDir folder(QStringLiteral("/tmp/norq-bench-XXXXXX"));
    if (!folder.isValid()) {
        out << "cannot create a folder under /tmp\n";
        return 1;
    }
    out << "document loader benchmark (best of several runs, CPU time; the file is in the page "
           "cache)\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg(QStringLiteral("document"), -24)
               .arg(QStringLiteral("MB"), 4)
               .arg(QStringLiteral("read ms"), 8)
               .arg(QStringLiteral("read MB/s"), 10)
               .arg(QStringLiteral("parse ms"), 9)
               .arg(QStringLiteral("parse MB/s"), 11)
               .arg(QStringLiteral("ns/byte"), 8)
               .arg(QStringLiteral("wall ms"), 8);
    qint64 sink = 0;
    for (const Shape& shape : shapes) {
        for (qint64 megabytes = 1; megabytes <= largest; megabytes *= 10) {
            const QByteArray document = makeDocument(shape, megabytes * megabyte);
            const QString path = folder.filePath(QStringLiteral("document.txt"));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()) {
                out << "cannot write " << path << '\n';
                return 1;
            }
            file.close();
            const int runs = megabytes >= 100 ? 3 : 5;

            QByteArray bytes;
            const Timing read = bestOf(runs, [&] {
                QFile input(path);
                if (input.open(QIODevice::ReadOnly))
                    bytes = input.readAll();
            });
            const Timing parse =
                bestOf(runs, [&] { sink += norq::readTextDocument(bytes, shape.mode).size(); });
            const auto size = double(document.size());
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                       .arg(QString::fromLatin1(shape.name), -24)
                       .arg(megabytes, 4)
                       .arg(read.cpu * 1e3, 8, 'f', 1)
                       .arg(size / megabyte / read.cpu, 10, 'f', 0)
                       .arg(parse.cpu * 1e3, 9, 'f', 1)
                       .arg(size / megabyte / parse.cpu, 11, 'f', 0)
                       .arg(parse.cpu * 1e9 / size, 8, 'f', 2)
                       .arg(parse.wall * 1e3, 8, 'f', 1);
            out.flush();
        }
    }
    std::fprintf(stderr, "(%lld characters read in all)\n", static_cast<long long>(sink));
    return 0;
}
