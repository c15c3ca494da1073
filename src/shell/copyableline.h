#pragma once

// A row of labels read as one line of text that the student can copy whole. It takes the
// focus like a control (Tab, a click on any of its labels) and shows a focus frame; Ctrl+C
// or "Copy line" in its context menu (a right click, the menu key, Shift+F10) puts the line
// on the clipboard as plain text and as HTML that keeps each label's italic or underline,
// so it pastes into a word processor as it looks.

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace norq {

class CopyableLine final : public QWidget {
    Q_OBJECT
public:
    explicit CopyableLine(QWidget* parent);

    // Appends `piece` to the right of the line; the line takes it and names itself after
    // what its labels say.
    void addPiece(QLabel* piece);

    QString plainText() const;
    QString html() const;
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QHBoxLayout* m_layout = nullptr;
    QList<QLabel*> m_pieces;
};

} // namespace norq
