#include "shell/readingpane.h"

#include "shell/findbar.h"
#include "shell/textzoom.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace norq {
namespace {

// Keys of the whole window, so they work from the page's buttons too.
template <typename Receiver>
void addWindowKeys(QWidget* pane, const QList<QKeySequence>& keys, Receiver* receiver,
                   void (Receiver::*slot)()) {
    auto* shortcut = new QShortcut(pane);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, slot);
}

} // namespace

ReadingPane::ReadingPane(QPlainTextEdit* box, QWidget* parent)
    : QWidget(parent)
    , m_box(box) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(box, 1);
    m_findBar = new FindBar(box, this);
    layout->addWidget(m_findBar);
    m_zoom = new TextZoom(box);

    addWindowKeys(this, {QKeySequence::Find}, m_findBar, &FindBar::open);
    // Plus is a shifted key on most keyboards; Ctrl+= is the same key unshifted.
    addWindowKeys(this,
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  m_zoom, &TextZoom::zoomIn);
    addWindowKeys(this, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, m_zoom, &TextZoom::zoomOut);
    addWindowKeys(this, {QKeySequence(Qt::CTRL | Qt::Key_0)}, m_zoom, &TextZoom::reset);
}

} // namespace norq
