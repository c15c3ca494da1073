#include "shell/screen.h"

#include "platform/runtimeservices.h"
#include "shell/screencatalogue.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace norq {

Screen::Screen(const QString& formName, ScreenCatalogue& catalogue)
    : m_catalogue(catalogue) {
    setObjectName(formName);
}

RuntimeServices& Screen::services() const {
    return m_catalogue.services();
}

void Screen::openScreen(const QString& target, NavigationOrder order) {
    m_catalogue.navigate(*this, target, order);
}

void Screen::unloadThisScreen() {
    m_catalogue.unload(formName());
}

void Screen::unloadAfterAsking(QuitQuestion question) {
    const bool wishToo = question == QuitQuestion::AreYouSureYouWishTooExit;
    const QString prompt = wishToo ? QStringLiteral("Are You Sure You Wish Too Exit ?")
                                   : QStringLiteral("Are you sure that you want to quit?");
    const QString title = wishToo ? QStringLiteral("Quit") : QStringLiteral("Quit?");
    if (services().messageBox(this, prompt, MessageButtons::YesNo, MessageIcon::None, title) ==
        MessageAnswer::Yes)
        unloadThisScreen();
}

QPushButton* Screen::addNavigationButton(QWidget* parent, const QString& name,
                                         const QString& caption, const QString& target,
                                         NavigationOrder order) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this,
            [this, target, order] { openScreen(target, order); });
    return button;
}

void Screen::keyPressEvent(QKeyEvent* event) {
    // Outside a dialog a push button leaves Return unused, so the key climbs to the window,
    // which presses the button for it. A check box or option button keeps Space alone.
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
        !button->isCheckable() && button->isEnabled()) {
        button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QGridLayout* Screen::addNavigationGrid(QWidget* frame, std::span<const NavigationEntry> entries,
                                       int columns) {
    auto* grid = new QGridLayout(frame);
    int row = 0;
    int column = 0;
    for (const NavigationEntry& entry : entries) {
        if (column > 0 && column + entry.span > columns) {
            ++row;
            column = 0;
        }
        grid->addWidget(
            addNavigationButton(frame, entry.control, entry.caption, entry.opens, entry.order), row,
            column, 1, entry.span);
        column += entry.span;
    }
    return grid;
}

QMenu* Screen::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* Screen::addMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* Screen::addCommand(QMenu* menu, const QString& name, const QString& caption,
                            std::function<void()> handler) {
    QAction* action = makeCommand(name, caption, std::move(handler));
    menu->addAction(action);
    return action;
}

QAction* Screen::addCommand(const QString& name, const QString& caption,
                            std::function<void()> handler) {
    QAction* action = makeCommand(name, caption, std::move(handler));
    menuBar()->addAction(action);
    return action;
}

QAction* Screen::makeCommand(const QString& name, const QString& caption,
                             std::function<void()> handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

void Screen::closeEvent(QCloseEvent* event) {
    // The close box always unloads, without a question.
    event->accept();
    unloadThisScreen();
}

void Screen::takePlaceOf(const QWidget& replaced) {
    m_placed = true;
    QPoint topLeft = replaced.pos(); // of the frame, as move() takes it
    if (const QScreen* desktop = replaced.screen()) {
        openWhole(*desktop); // so that the whole window, at the size it opens, fits
        const QRect room = desktop->availableGeometry();
        const QSize frame = frameGeometry().size();
        topLeft.setX(
            std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - frame.width())));
        topLeft.setY(
            std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - frame.height())));
    }
    move(topLeft);
}

void Screen::openWhole(const QScreen& desktop) {
    // Qt opens a window at most two thirds of the desktop high and wide, which squeezes the
    // wrapped texts of a tall screen on a laptop or at a large font. A window nobody has
    // sized opens at the size its contents ask for, as far as the desktop's free area allows.
    if (testAttribute(Qt::WA_Resized))
        return;
    resize(sizeHint().expandedTo(m_openingSize).boundedTo(desktop.availableGeometry().size()));
}

void Screen::showEvent(QShowEvent* event) {
    // A screen shown on its own (the splash, the first hub, a window beside another) opens
    // in the middle of the desktop the first time; afterwards it stays wherever the student
    // moved it.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* desktop = QGuiApplication::primaryScreen()) {
            openWhole(*desktop);
            QRect frame = frameGeometry();
            frame.moveCenter(desktop->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

} // namespace norq
