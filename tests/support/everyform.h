#pragma once

// Every registered screen of the program, one at a time: the sweeps over all screens list
// the forms once and show each in a fresh fixture, the splash's hand-over stopped so the
// screen stays put while it is examined.

#include "app/everyscreen.h"
#include "shell/screen.h"
#include "support/shellfixture.h"

#include <QTest>
#include <QTimer>

namespace norq::testing {

inline QStringList everyForm() {
    ShellFixture shell;
    registerEveryScreen(shell.catalogue());
    QStringList forms = shell.catalogue().registeredForms();
    forms.sort();
    return forms;
}

inline Screen* showForm(ShellFixture& shell, const QString& form) {
    registerEveryScreen(shell.catalogue());
    if (!shell.catalogue().show(form))
        return nullptr;
    Screen* screen = shell.catalogue().loadedScreen(form);
    if (auto* timer = screen->findChild<QTimer*>(QStringLiteral("Timer1")))
        timer->stop();
    return screen;
}

} // namespace norq::testing
