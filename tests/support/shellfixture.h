#pragma once

// What every screen test starts from: an empty temporary program directory, the scripted
// runtime services pointing at it, a catalogue with the splash and the hub registered, and
// a watchdog against real modal dialogs. Each test makes a fresh one.

#include "platform/scriptedruntimeservices.h"
#include "shell/screencatalogue.h"
#include "support/modalwatchdog.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace norq::testing {

class ShellFixture {
public:
    ShellFixture();

    QString programDirectory() const { return m_directory.path(); }
    ScriptedRuntimeServices& services() { return m_services; }
    ScreenCatalogue& catalogue() { return *m_catalogue; }
    // How often the catalogue said the program has ended.
    int programEndings() const { return int(m_endings->count()); }

    // Dialogs the test did not script and real modal dialogs that appeared; a test that
    // passes leaves this empty.
    QStringList surprises() const;

    // Registers a plain screen under `formName`, for navigation tests that need more
    // screens than the shell has.
    void registerPlainScreen(const QString& formName);

private:
    QTemporaryDir m_directory;
    ScriptedRuntimeServices m_services;
    std::unique_ptr<ScreenCatalogue> m_catalogue;
    std::unique_ptr<QSignalSpy> m_endings;
    ModalWatchdog m_watchdog;
};

} // namespace norq::testing
