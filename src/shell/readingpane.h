#pragma once

// A reading box with its find bar beneath it, and the keys every reading page answers
// wherever the focus is on the page: Ctrl+F opens the find bar; Ctrl+plus (or Ctrl+=),
// Ctrl+minus and Ctrl+0 zoom the box in, out and back. A page lays the pane out where the
// box belongs and keeps using the box itself.

#include <QWidget>

class QPlainTextEdit;

namespace norq {

class FindBar;
class TextZoom;

class ReadingPane final : public QWidget {
    Q_OBJECT
public:
    // Takes `box` into the pane.
    ReadingPane(QPlainTextEdit* box, QWidget* parent);

    QPlainTextEdit* box() const { return m_box; }
    FindBar* findBar() const { return m_findBar; }
    TextZoom* zoom() const { return m_zoom; }

private:
    QPlainTextEdit* m_box = nullptr;
    FindBar* m_findBar = nullptr;
    TextZoom* m_zoom = nullptr;
};

} // namespace norq
