// How fast a reading document loads, against the floor of reading the same file into
// memory: documents of 1, 10 and 100 MB are written into a temporary folder under /tmp, in
// both read modes and both encodings the loader accepts. Each run times the load
// (loadDocument: open, read and readTextDocument, as the program does it), the bare read
// (open and readAll) and, for standard error only, the read plus a plain QString::fromUtf8
// of the bytes, one right after the other in turns, so that whatever else the machine is
// doing weighs on all alike; the medians of the wall times go into the shared benchmark table. The
// file stays in the page cache, so the read is the cost of copying it into fresh memory, the least
// any loader has to pay.
//
// Usage: bench_document_loader [largest size in MB, default 100]

#include "benchtable.h"
#include "documents/documentloader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr qint64 megabyte = qint64(1024) * 1024;

struct Shape {
    const char* name;
    norq::ReadMode mode;
    bool windows1252;
};

const Shape shapes[] = {
    {"by field UTF-8", norq::ReadMode::ByField, false},
    {"by field Windows-1252", norq::ReadMode::ByField, true},
    {"by line UTF-8", norq::ReadMode::ByLine, false},
    {"by line Windows-1252", norq::ReadMode::ByLine, true},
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
    // Cut on a line end so that the UTF-8 documents stay valid UTF-8.
    document.truncate(document.lastIndexOf('\n', size - 1) + 1);
    return document;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Milliseconds `work` takes. What it returns is freed after the clock stops: giving back
// the memory of the result is no part of reading.
template <typename Work> double millisecondsFor(Work work, qint64& sink) {
    QElapsedTimer timer;
    timer.start();
    const auto result = work();
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    sink += result.size();
    return elapsed;
}

} // namespace

int main(int argc, char* argv[]) {
    const qint64 largest = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTemporaryDir folder(QStringLiteral("/tmp/norq-bench-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a folder under /tmp\n");
        return 1;
    }
    const QString fileName = QStringLiteral("document.txt");
    const QString path = folder.filePath(fileName);
    qint64 sink = 0;
    for (const Shape& shape : shapes) {
        for (qint64 megabytes = 1; megabytes <= largest; megabytes *= 10) {
            const QByteArray document = makeDocument(shape, megabytes * megabyte);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            file.close();

            const auto read = [&] { return readFile(path); };
            // The size limit is lifted to the document's size: this measures reading, and
            // the program refuses documents past its limit unread.
            const auto load = [&] {
                return norq::loadDocument(folder.path(), fileName, shape.mode, document.size())
                    .text;
            };
            // Beside them, on standard error: the read plus Qt's own decoding of the whole
            // file without the reading rules, about the least any loader that hands back the
            // text as a QString can cost.
            const auto decode = [&] { return QString::fromUtf8(readFile(path)); };
            millisecondsFor(load, sink); // warms the page cache and the allocator
            const int runs = megabytes >= 100 ? 5 : 7;
            std::vector<double> reads;
            std::vector<double> loads;
            std::vector<double> decodes;
            for (int run = 0; run < runs; ++run) {
                // A different one goes first each run, so that none always follows the same
                // neighbour.
                for (int turn = 0; turn < 3; ++turn) {
                    switch ((run + turn) % 3) {
                    case 0:
                        reads.push_back(millisecondsFor(read, sink));
                        break;
                    case 1:
                        loads.push_back(millisecondsFor(load, sink));
                        break;
                    default:
                        decodes.push_back(millisecondsFor(decode, sink));
                        break;
                    }
                }
            }

            norq::bench::Figure figure;
            figure.benchmark = "loader";
            figure.what = std::string(shape.name) + ' ' + std::to_string(megabytes) + " MB";
            figure.median = norq::bench::median(loads);
            figure.unit = "ms";
            figure.referenceName = "read file to memory";
            figure.referenceMedian = norq::bench::median(reads);
            figure.ratioTarget = 3.0;
            norq::bench::printFigure(figure);
            // What any loader that hands the page a QString pays: the read and a bare decode,
            // with none of the reading rules.
            norq::bench::Figure decodeOnly = figure;
            decodeOnly.what += ", read + decode only";
            decodeOnly.median = norq::bench::median(decodes);
            decodeOnly.ratioTarget = NAN;
            norq::bench::printFigure(decodeOnly);
        }
    }
    std::fprintf(stderr, "(%lld bytes and characters handled in all)\n",
                 static_cast<long long>(sink));
    return 0;
}
