// How the Live Help log keeps up as it grows: 10,000 "text" messages arrive, one at a
// time, into a real Chat window on screen (offscreen unless a display is chosen), and the
// window's events are handled after each one, as they would be between two arrivals from
// the server. The median time per message is reported for every thousand, against the
// first thousand: an append that costs the same however long the log already is shows as
// ratios near 1.
//
// Usage: bench_chat_log [messages, default 10000]

#include "benchtable.h"
#include "livehelp/chatscreen.h"
#include "livehelp/registration.h"
#include "platform/qtruntimeservices.h"
#include "shell/screencatalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int bucket = 1000;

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

    QElapsedTimer timer;
    double firstBucket = NAN;
    for (int first = 0; first < messages; first += bucket) {
        std::vector<double> perMessage;
        perMessage.reserve(bucket);
        for (int n = first; n < first + bucket; ++n) {
            const QByteArray arrival =
                "text|Tutor|Message " + QByteArray::number(n + 1) +
                ": the answer to question four is in chapter two, page eleven.";
            timer.start();
            chat->takeArrival(arrival);
            QCoreApplication::processEvents();
            perMessage.push_back(double(timer.nsecsElapsed()) / 1e3);
        }
        const double median = norq::bench::median(perMessage);
        if (first == 0)
            firstBucket = median;
        const std::string what = "per message, messages " + std::to_string(first + 1) + "-" +
                                 std::to_string(first + bucket);
        norq::bench::printFigure(norq::bench::Figure{"chat log", what, median, "us",
                                                     "messages 1-1000", firstBucket, NAN, NAN});
    }

    const auto* log = chat->findChild<QPlainTextEdit*>(QStringLiteral("txtChat"));
    const int lines = log->document()->blockCount() - 1;
    if (lines != 2 * messages)
        std::fprintf(stderr, "log lines: %d (expected %d)\n", lines, 2 * messages);
    return lines == 2 * messages ? 0 : 1;
}
