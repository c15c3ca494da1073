#pragma once

// One window of the program. Its objectName is its form name and its controls carry
// their own names, so tests and accessibility tools find them by name. A screen reaches
// the desktop only through the runtime services and other screens only through the
// catalogue.

#include <QMainWindow>

#include <functional>

class QMenu;
class QMenuBar;
class QPushButton;

namespace norq {

class RuntimeServices;
class ScreenCatalogue;

enum class QuitQuestion { VariantA, VariantB };

class Screen : public QMainWindow {
    Q_OBJECT
public:
    Screen(const QString& formName, ScreenCatalogue& catalogue);

    QString formName() const { return objectName(); }
    ScreenCatalogue& catalogue() const { return m_catalogue; }
    RuntimeServices& services() const;

    // Called by the catalogue just before the window is discarded: stop timers, close
    // connections.
    virtual void aboutToUnload() {}

protected:
    // Show `target`, hide this screen.
    void openScreen(const QString& target);
    void unloadThisScreen();
    // Asks the screen's quit question and unloads on Yes; No changes nothing.
    void unloadAfterAsking(QuitQuestion question);

    // A push button named `name` that opens `target` and hides this screen.
    QPushButton* addNavigationButton(QWidget* parent, const QString& name, const QString& caption,
                                     const QString& target);

    // Menu building: every entry carries its name as objectName.
    QMenu* addMenu(const QString& name, const QString& caption);
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> handler);
    // A top-level entry that is itself a command.
    QAction* addCommand(const QString& name, const QString& caption, std::function<void()> handler);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* makeCommand(const QString& name, const QString& caption,
                         std::function<void()> handler);

    ScreenCatalogue& m_catalogue;
    bool m_placed = false;
};

} // namespace norq
