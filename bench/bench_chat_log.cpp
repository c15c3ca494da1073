// How the Live Help window holds up when a server floods it: a server on 127.0.0.1, in a
// thread of its own, sends 100,000 short framed "text" lines as fast as the connection
// takes them, while a second thread presses a key in the typing box every 5 ms, as a
// student typing on would. Reported: how long a key press waits before it reaches the box
// (the 99th percentile and the median), how far the process's resident memory grows above
// what it was before the flood, and how long the window takes to show the last message.
// With a run length, each message is instead one word of that many letters, which the
// log shows whole by wrapping anywhere. With a number of names, the flood begins with one
// People Online list of that many names.
//
// Usage: bench_chat_log [messages, default 100000] [run length, default none] [names]

#include "app/startupprobe.h"
#include "benchtable.h"
#include "livehelp/registration.h"
#include "platform/scriptedruntimeservices.h"
#include "shell/screen.h"
#include "shell/screencatalogue.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto keyInterval = std::chrono::milliseconds(5);

QByteArray floodLine(int n, int runLength) {
    const QByteArray number = QByteArray::number(n);
    if (runLength > 0)
        return "text|Tutor|" + number +
               QByteArray(std::max(0, runLength - int(number.size())), 'x') + "|\n";
    return "text|Tutor|Message " + number +
           ": the answer to question four is in chapter two, page eleven.|\n";
}

// The flooding server. It frames its lines as our relay does, and sends a list first, so
// the client takes it as a framed peer before the flood begins.
class FloodServer {
public:
    struct Flood {
        int messages = 0;
        int runLength = 0;
        int names = 0;
    };
    explicit FloodServer(Flood flood)
        : m_thread([this, flood] { run(flood); }) {}
    ~FloodServer() {
        if (!m_started)
            m_go.set_value(); // so that a server still waiting for it comes to its end
        m_finish.set_value();
        m_thread.join();
    }
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    quint16 port() { return m_port.get_future().get(); }
    void startFlood() {
        m_started = true;
        m_go.set_value();
    }

private:
    void run(Flood flood) {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost, 0);
        m_port.set_value(listening ? server.serverPort() : 0);
        if (!listening || !server.waitForNewConnection(30000))
            return;
        QTcpSocket* peer = server.nextPendingConnection();
        peer->write("cons|Tutor|\n");
        peer->waitForBytesWritten(10000);
        m_go.get_future().wait();
        QByteArray chunk;
        auto sendChunk = [&] {
            peer->write(chunk);
            chunk.clear();
            while (peer->bytesToWrite() > 0 && peer->waitForBytesWritten(30000)) {
            }
        };
        if (flood.names > 0) {
            chunk += "cons|";
            for (int n = 1; n <= flood.names; ++n) {
                chunk += "Student" + QByteArray::number(n) + '|';
                if (chunk.size() >= 64 * 1024)
                    sendChunk();
            }
            chunk += '\n';
        }
        for (int n = 1; n <= flood.messages; ++n) {
            chunk += floodLine(n, flood.runLength);
            if (chunk.size() >= 64 * 1024)
                sendChunk();
        }
        sendChunk();
        m_finish.get_future().wait();
    }

    std::promise<quint16> m_port;
    std::promise<void> m_go;
    std::promise<void> m_finish;
    bool m_started = false;
    std::thread m_thread;
};

// Presses "x" in the typing box every few milliseconds from a thread of its own, so the key
// waits in the queue like a real one while the window is busy, and notes when each press
// was made and how high resident memory has been.
class Typist final : public QObject {
public:
    explicit Typist(QLineEdit& box)
        : m_box(box) {
        m_box.installEventFilter(this);
        // The keyboard a key event names is made when first asked for: here, in the
        // window's thread, rather than by the first event made in the typing thread.
        QInputDevice::primaryKeyboard();
    }
    ~Typist() override { stop(); }
    Typist(const Typist&) = delete;
    Typist& operator=(const Typist&) = delete;

    void start() {
        m_thread = std::thread([this] {
            while (!m_stop) {
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    m_pressed.push_back(Clock::now());
                }
                QCoreApplication::postEvent(&m_box,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_X,
                                                          Qt::NoModifier, QStringLiteral("x")));
                m_peakKiB = std::max(m_peakKiB.load(), norq::residentKibibytes());
                std::this_thread::sleep_for(keyInterval);
            }
        });
    }
    void stop() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    qsizetype pressed() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return qsizetype(m_pressed.size());
    }
    qsizetype arrived() const { return qsizetype(m_waitsMs.size()); }
    const std::vector<double>& waitsMs() const { return m_waitsMs; }
    long long peakKiB() const { return m_peakKiB; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_X) {
            const Clock::time_point now = Clock::now();
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Posted events arrive in the order they were posted.
            const Clock::time_point pressedAt = m_pressed.at(m_waitsMs.size());
            m_waitsMs.push_back(std::chrono::duration<double, std::milli>(now - pressedAt).count());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit& m_box;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<long long> m_peakKiB = 0;
    std::mutex m_mutex;
    std::vector<Clock::time_point> m_pressed;
    std::vector<double> m_waitsMs;
};

// Handles events until `done` holds or `limitMs` passes; whether it held.
bool handleEventsUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int messages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int runLength = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    const int names = argc > 3 ? std::max(0, std::atoi(argv[3])) : 0;

    FloodServer server({.messages = messages, .runLength = runLength, .names = names});
    norq::ScriptedRuntimeServices services;
    norq::ScreenCatalogue catalogue(services);
    norq::registerLiveHelpScreens(catalogue, server.port());
    catalogue.show(QStringLiteral("Chat"));
    norq::Screen* chat = catalogue.loadedScreen(QStringLiteral("Chat"));
    const auto* log = chat->findChild<QPlainTextEdit*>(QStringLiteral("txtChat"));
    const auto* people = chat->findChild<QListWidget*>(QStringLiteral("List"));
    auto* typed = chat->findChild<QLineEdit*>(QStringLiteral("txtOut"));
    services.answerNextPrompt(QStringLiteral("127.0.0.1"));
    chat->findChild<QAction*>(QStringLiteral("con"))->trigger();
    if (!handleEventsUntil([people] { return people->count() == 1; }, 30000)) {
        std::fprintf(stderr, "the chat window did not sign in\n");
        return 1;
    }
    handleEventsUntil([] { return false; }, 200);
    const long long beforeKiB = norq::residentKibibytes();

    Typist typist(*typed);
    const QString lastMessage =
        QString::fromLatin1(floodLine(messages, runLength).split('|').at(2)); // the message
    QElapsedTimer flood;
    flood.start();
    typist.start();
    server.startFlood();
    const bool shown = handleEventsUntil(
        [log, &lastMessage] {
            return log->document()->lastBlock().previous().text() == lastMessage;
        },
        600000);
    const double floodMs = double(flood.nsecsElapsed()) / 1e6;
    typist.stop();
    handleEventsUntil([&typist] { return typist.arrived() == typist.pressed(); }, 30000);
    const long long peakKiB = std::max(typist.peakKiB(), norq::residentKibibytes());

    const std::string flooded =
        ", " + std::to_string(messages) + "-message flood" +
        (runLength > 0 ? " of " + std::to_string(runLength) + "-letter words" : "") +
        (names > 0 ? " after a list of " + std::to_string(names) + " names" : "");
    auto print = [&flooded](const char* what, double value, const char* unit, double target) {
        norq::bench::printFigure(norq::bench::Figure{.benchmark = "chat",
                                                     .what = what + flooded,
                                                     .median = value,
                                                     .unit = unit,
                                                     .referenceName = "",
                                                     .referenceMedian = NAN,
                                                     .ratioTarget = NAN,
                                                     .absoluteTarget = target});
    };
    print("typed-key wait p99", percentile(typist.waitsMs(), 0.99), "ms", 100);
    print("typed-key wait p50", percentile(typist.waitsMs(), 0.5), "ms", NAN);
    // The memory target is for a flood of talk; long words fill the log's character budget.
    print("resident memory growth (peak)", double(peakKiB - beforeKiB) / 1024.0, "MiB",
          runLength > 0 || names > 0 ? NAN : 50);
    print("until the last message shows", floodMs, "ms", NAN);
    const bool allTyped = typed->text().size() == typist.pressed();
    if (!shown || !allTyped)
        std::fprintf(stderr, "last message shown: %s; keys in the box: %lld of %lld\n",
                     shown ? "yes" : "no", qlonglong(typed->text().size()),
                     qlonglong(typist.pressed()));
    return shown && allTyped ? 0 : 1;
}
