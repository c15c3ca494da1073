#pragma once

// Fails a test that opens a real modal dialog instead of going through the scripted
// runtime services: the dialog is recorded and closed so the test cannot hang on it.

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace norq::testing {

class ModalWatchdog final : public QObject {
    Q_OBJECT
public:
    ModalWatchdog();
    const QStringList& dialogsSeen() const { return m_seen; }

private:
    void check();

    QTimer m_timer;
    QStringList m_seen;
};

} // namespace norq::testing
