#pragma once

// The find bar under a reading box: the student types, every match in the box is
// highlighted and the current one selected, Enter and Shift+Enter step to the next and
// previous match (wrapping at either end), a label counts them, and Escape closes the bar
// and leaves the current match selected in the box, ready to copy. Matching ignores case.
// The bar follows the box's text: a page read again, or a student typing into an editable
// box, is searched again at once.

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace norq {

class FindBar final : public QWidget {
    Q_OBJECT
public:
    FindBar(QPlainTextEdit* box, QWidget* parent);

    // Shows the bar with the find box focused and its text selected; a selection in the
    // reading box that fits on one line becomes the text to find.
    void open();
    // Hides the bar, removes the highlights and gives the focus back to the reading box.
    void dismiss();
    void findNext();
    void findPrevious();

    qsizetype matchCount() const { return m_matches.size(); }
    // Which match is selected, counted from 0; -1 when none is.
    qsizetype currentMatch() const { return m_current; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Finds every match again and selects the first at or after the box's selection.
    void search();
    // Finds every match again after the text changed, leaving the box's cursor alone.
    void textChanged();
    void findMatches();
    void step(bool forward);
    void select(qsizetype index);
    void showMatches();
    const QString& plainText();

    QPlainTextEdit* m_box = nullptr;
    QLineEdit* m_find = nullptr;
    QLabel* m_count = nullptr;
    QList<qsizetype> m_matches; // where each match starts, in order
    qsizetype m_current = -1;
    QString m_plain; // the box's text, kept until it changes
    bool m_plainIsStale = true;
};

} // namespace norq
