#pragma once

// One window of the program. Its objectName is its form name and its controls carry
// their own names, so tests and accessibility tools find them by name. A screen reaches
// the desktop only through the runtime services and other screens only through the
// catalogue.

#include "shell/screenparts.h"

#include <QMainWindow>

#include <functional>
#include <span>

class QGridLayout;
class QMenu;
class QMenuBar;
class QPushButton;
class QScreen;

namespace norq {

class RuntimeServices;
class ScreenCatalogue;

// The two Yes/No questions some Exit entries ask first, named after their prompts.
enum class QuitQuestion {
    AreYouSureYouWishTooExit,    // "Are You Sure You Wish Too Exit ?", titled "Quit"
    AreYouSureThatYouWantToQuit, // "Are you sure that you want to quit?", titled "Quit?"
};

class Screen : public QMainWindow {
    Q_OBJECT
public:
    Screen(const QString& formName, ScreenCatalogue& catalogue);

    QString formName() const { return objectName(); }
    ScreenCatalogue& catalogue() const { return m_catalogue; }
    RuntimeServices& services() const;

    // Called by the catalogue each time it has shown this screen (and hidden the one it
    // replaces): a reading page reads its document again here.
    virtual void opened() {}
    // Called by the catalogue just before the window is discarded: stop timers, close
    // connections.
    virtual void aboutToUnload() {}

    // Puts the window's top-left corner where `replaced`'s is, moved only as far as needed
    // to keep the whole window on the available part of that desktop: a screen that takes
    // another's place opens where the student left the one before.
    void takePlaceOf(const QWidget& replaced);

protected:
    // The size the window opens at when its contents ask for less, kept within the
    // desktop's free area like any opening size: room for a log or a table to grow into.
    void preferOpeningSize(QSize size) { m_openingSize = size; }
    // Show `target` and hide this screen, in `order`.
    void openScreen(const QString& target, NavigationOrder order = NavigationOrder::ShowFirst);
    void unloadThisScreen();
    // Asks the screen's quit question and unloads on Yes; No changes nothing.
    void unloadAfterAsking(QuitQuestion question);

    // A push button named `name` that opens `target` and hides this screen.
    QPushButton* addNavigationButton(QWidget* parent, const QString& name, const QString& caption,
                                     const QString& target,
                                     NavigationOrder order = NavigationOrder::ShowFirst);
    // One navigation button per entry, laid out on `frame` in a grid of `columns` filled
    // row by row (an entry may span several columns). Returns the frame's new layout.
    QGridLayout* addNavigationGrid(QWidget* frame, std::span<const NavigationEntry> entries,
                                   int columns);

    // Menu building: every entry carries its name as objectName.
    QMenu* addMenu(const QString& name, const QString& caption);
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> handler);
    // A top-level entry that is itself a command.
    QAction* addCommand(const QString& name, const QString& caption, std::function<void()> handler);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Return and Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openWhole(const QScreen& desktop);
    QAction* makeCommand(const QString& name, const QString& caption,
                         std::function<void()> handler);

    ScreenCatalogue& m_catalogue;
    bool m_placed = false;
    QSize m_openingSize;
};

} // namespace norq
