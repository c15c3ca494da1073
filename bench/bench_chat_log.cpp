// How the Live Help log keeps up as it grows: 10,000 "text" messages arrive, one at a
// time, into a real Chat window on screen (offscreen unless a display is chosen), and the
// window's events are handled after each one, as they would be between two arrivals from
// the server. The time per message is reported for every thousand; an append that costs
// the same however long the log already is shows as a flat column.
//
// Usage: bench_chat_log [messages, default 10000]

#include "livehelp/chatscreen.h"
#include "livehelp/livehelpscreens.h"
#include "platform/qtruntimeservices.h"
#include "shell/screencatalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int bucket = 1000;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int messages = argc > 1 ? std::max(bucket, std::atoi(argv[1])) : 10 * bucket;

    norq::QtRuntimeServices services;
    norq::ScreenCatalogue catalogue(services);
    norq::registerLiveHelpScreens(catalogue);
    catalogue.show(QStringLiteral("Chat"));
    auto* chat = qobject_cast<norq::ChatScreen*>(catalogue.loadedScreen(QStringLiteral("Chat")));
    QCoreApplication::processEvents();

    std::printf("%-16s %14s %14s\n", "messages", "wall us/msg", "cpu us/msg");
    QElapsedTimer wall;
    for (int first = 0; first < messages; first += bucket) {
        wall.start();
        const double cpuStart = threadSeconds();
        for (int n = first; n < first + bucket; ++n) {
            const QByteArray arrival =
                "text|Tutor|Message " + QByteArray::number(n + 1) +
                ": the answer to question four is in chapter two, page eleven.";
            chat->takeArrival(arrival);
            QCoreApplication::processEvents();
        }
        const double wallMicros = double(wall.nsecsElapsed()) / 1e3 / bucket;
        const double cpuMicros = (threadSeconds() - cpuStart) * 1e6 / bucket;
        std::printf("%6d - %-7d %14.1f %14.1f\n", first + 1, first + bucket, wallMicros, cpuMicros);
    }

    const auto* log = chat->findChild<QPlainTextEdit*>(QStringLiteral("txtChat"));
    const int lines = log->document()->blockCount() - 1;
    std::printf("log lines: %d (expected %d)\n", lines, 2 * messages);
    return lines == 2 * messages ? 0 : 1;
}
