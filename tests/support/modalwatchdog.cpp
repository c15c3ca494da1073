#include "support/modalwatchdog.h"

#include <QApplication>
#include <QWidget>

namespace norq::testing {

ModalWatchdog::ModalWatchdog() {
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer.start();
}

void ModalWatchdog::check() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        m_seen << modal->windowTitle();
        modal->close();
    }
}

} // namespace norq::testing
