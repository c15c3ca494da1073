/*
 * Keeps the factories and loaded screens by form name, creates a screen on its first request and
 * deletes it later once it is unloaded. show and navigate bring a screen forward, then call its
 * opened(). Unloading discards screens; when no loaded screen is visible, all of them are
 * discarded and programEnded is emitted once, until a screen is loaded again. Discarded screens
 * are tracked through guarded pointers, so the destructor deletes only those the event loop has
 * not yet deleted.
 */
#include "shell/screencatalogue.h"

#include "shell/screen.h"

#include <algorithm>
#include <utility>

namespace norq {

ScreenCatalogue::ScreenCatalogue(RuntimeServices& services)
    : m_services(services) {}

ScreenCatalogue::~ScreenCatalogue() {
    // m_loaded is emptied before any delete, so it lists no screen while the deletes run.
    const auto loaded = std::exchange(m_loaded, {});
    for (Screen* stillLoaded : loaded)
        delete stillLoaded;
    for (const QPointer<Screen>& discarded : std::as_const(m_discarded))
        delete discarded.data();
}

void ScreenCatalogue::registerScreen(const QString& formName, const ScreenFactory& factory) {
    m_factories.insert(formName, factory);
}

bool ScreenCatalogue::isRegistered(const QString& formName) const {
    return m_factories.contains(formName);
}

QStringList ScreenCatalogue::registeredForms() const {
    QStringList forms = m_factories.keys();
    forms.sort(Qt::CaseInsensitive);
    return forms;
}

Screen* ScreenCatalogue::screen(const QString& formName) {
    if (Screen* loaded = m_loaded.value(formName))
        return loaded;
    const auto factory = m_factories.constFind(formName);
    if (factory == m_factories.cend())
        return nullptr;
    Screen* created = (*factory)(*this);
    Q_ASSERT(created && created->formName() == formName);
    m_loaded.insert(formName, created);
    // A newly made screen rearms programEnded for the next time none is visible.
    m_ended = false;
    emit screenLoaded(formName);
    return created;
}

Screen* ScreenCatalogue::loadedScreen(const QString& formName) const {
    return m_loaded.value(formName);
}

QStringList ScreenCatalogue::loadedForms() const {
    QStringList forms = m_loaded.keys();
    forms.sort();
    return forms;
}

Screen* ScreenCatalogue::bringToFront(const QString& formName) {
    Screen* target = screen(formName);
    if (target) {
        target->show();
        target->raise();
        target->activateWindow();
    }
    return target;
}

bool ScreenCatalogue::show(const QString& formName) {
    Screen* target = bringToFront(formName);
    if (!target) {
        emit unknownFormRequested(formName);
        return false;
    }
    target->opened();
    return true;
}

void ScreenCatalogue::hide(const QString& formName) {
    if (Screen* loaded = loadedScreen(formName))
        loaded->hide();
}

void ScreenCatalogue::unload(const QString& formName) {
    Screen* unloaded = m_loaded.take(formName);
    if (!unloaded)
        return;
    discard(unloaded);
    emit screenUnloaded(formName);
    unloadAllIfNoneVisible();
}

bool ScreenCatalogue::navigate(Screen& current, const QString& target, NavigationOrder order) {
    if (!isRegistered(target)) {
        emit unknownFormRequested(target);
        return false;
    }
    // Only a screen about to appear from hidden, in place of a visible one, takes that one's
    // position; a screen already on view stays where it is.
    if (Screen* next = screen(target);
        next != &current && current.isVisible() && !next->isVisible())
        next->takePlaceOf(current);
    if (order == NavigationOrder::HideFirst)
        current.hide();
    Screen* shown = bringToFront(target);
    // ShowFirst hides the current screen only after the target is shown; a screen navigating to
    // itself stays visible.
    if (order == NavigationOrder::ShowFirst && &current != shown)
        current.hide();
    shown->opened();
    return true;
}

void ScreenCatalogue::discard(Screen* screen) {
    screen->aboutToUnload();
    screen->hide();
    screen->deleteLater();
    // Screens already deleted by the event loop leave null pointers, which are pruned here so the
    // list stays short.
    m_discarded.removeIf([](const QPointer<Screen>& gone) { return gone.isNull(); });
    m_discarded.append(screen);
}

void ScreenCatalogue::unloadAllIfNoneVisible() {
    if (std::any_of(m_loaded.cbegin(), m_loaded.cend(),
                    [](const Screen* loaded) { return loaded->isVisible(); }))
        return;
    // The last visible screen has gone, so every hidden one is discarded too.
    const auto hidden = std::exchange(m_loaded, {});
    for (auto it = hidden.cbegin(); it != hidden.cend(); ++it) {
        discard(it.value());
        emit screenUnloaded(it.key());
    }
    if (!m_ended) {
        m_ended = true;
        emit programEnded();
    }
}

} // namespace norq
