#pragma once

// Finding a screen's controls and menu entries by their names, as a person finds them
// by their captions.

#include <QAction>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace norq::testing {

template <typename Control> Control* control(const QObject* screen, const QString& name) {
    auto* found = screen->findChild<Control*>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

inline QAction* menuEntry(const QObject* screen, const QString& name) {
    // A sub-menu's entry is found through its menu, whose action carries the same name.
    const auto actions = screen->findChildren<QAction*>(name);
    return actions.isEmpty() ? nullptr : actions.first();
}

// Chooses a menu entry; false when the screen has no such entry.
inline bool chooseMenu(const QObject* screen, const QString& name) {
    QAction* action = menuEntry(screen, name);
    if (!action)
        return false;
    action->trigger();
    return true;
}

// The texts a list box shows, top to bottom.
inline QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace norq::testing
