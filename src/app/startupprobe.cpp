#include "startupprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace norq {
namespace {

// The benchmark that starts this process reads the same clock (steady_clock is the
// monotonic clock on Linux), so the two readings can be subtracted.
long long steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

long long residentKibibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void waitUntilShown(QWidget& window) {
    QElapsedTimer limit;
    limit.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

int reportWhenShown(QWidget& window) {
    waitUntilShown(window);
    QTextStream(stdout) << "startup-probe " << steadyNanoseconds() << ' ' << residentKibibytes()
                        << '\n';
    return 0;
}

} // namespace norq
