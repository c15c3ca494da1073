#pragma once

// The screens of the program, known by form name. The first reference to a screen
// creates it from its registered factory; later references reach the same instance until
// it is unloaded, and what it shows survives hiding. Navigation is made of three moves:
// open a child (show it, hide the current screen), back (the same move towards the
// parent) and close (unload the current screen only).
//
// The program ends when no screen is loaded. When an unload leaves no screen visible
// while hidden ones remain, those are unloaded too, so no invisible process is left
// behind once the student has closed the last window.

#include "shell/screenparts.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace norq {

class RuntimeServices;
class Screen;
class ScreenCatalogue;

using ScreenFactory = std::function<Screen*(ScreenCatalogue&)>;

class ScreenCatalogue final : public QObject {
    Q_OBJECT
public:
    explicit ScreenCatalogue(RuntimeServices& services);
    ~ScreenCatalogue() override;
    ScreenCatalogue(const ScreenCatalogue&) = delete;
    ScreenCatalogue& operator=(const ScreenCatalogue&) = delete;

    RuntimeServices& services() const { return m_services; }

    void registerScreen(const QString& formName, const ScreenFactory& factory);
    // A screen class that names its form once, as `static constexpr QStringView form`, and
    // is made from the catalogue alone.
    template <typename ScreenClass> void registerScreen() {
        registerScreen(ScreenClass::form.toString(),
                       [](ScreenCatalogue& catalogue) { return new ScreenClass(catalogue); });
    }
    bool isRegistered(const QString& formName) const;
    QStringList registeredForms() const;

    // A reference: loads the screen on first use. Null for a form nobody registered.
    Screen* screen(const QString& formName);
    // The loaded instance, or null; never loads.
    Screen* loadedScreen(const QString& formName) const;
    bool isLoaded(const QString& formName) const { return loadedScreen(formName) != nullptr; }
    QStringList loadedForms() const;

    // Shows the screen modeless (loading it first), brings it to the front and tells it
    // it was opened. Returns false, changing nothing, when the form is not registered.
    bool show(const QString& formName);
    void hide(const QString& formName);
    void unload(const QString& formName);

    // Shows `target` and hides `current` in `order`, then tells `target` it was opened;
    // does nothing when `target` is not registered.
    bool navigate(Screen& current, const QString& target,
                  NavigationOrder order = NavigationOrder::ShowFirst);

signals:
    void screenLoaded(const QString& formName);
    void screenUnloaded(const QString& formName);
    // Something asked to show a form nobody registered; nothing was shown.
    void unknownFormRequested(const QString& formName);
    void programEnded();

private:
    Screen* bringToFront(const QString& formName);
    void discard(Screen* screen);
    void unloadAllIfNoneVisible();

    RuntimeServices& m_services;
    QHash<QString, ScreenFactory> m_factories;
    QHash<QString, Screen*> m_loaded;
    // Unloaded screens wait for the event loop to delete them, since an unload usually
    // comes from one of their own handlers; whatever is left is deleted with the catalogue.
    QList<QPointer<Screen>> m_discarded;
    bool m_ended = false;
};

} // namespace norq
