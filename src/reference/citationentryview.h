#pragma once

// One formatted entry as the student reads it (italics kept, lines indented as the style
// asks) with its Copy button, which puts the entry on the clipboard as rich text and as
// plain text at once, so it pastes with its italics into a word processor and cleanly into
// a plain box.

#include "citations/entrytext.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace norq {

class CitationEntryView final : public QWidget {
    Q_OBJECT
public:
    // The box is named `boxName` and read as `heading`; the button is `buttonName`.
    CitationEntryView(const QString& heading, const QString& boxName, const QString& buttonName,
                      const QString& copyCaption, Indent indent, QWidget* parent);

    void setEntry(const Runs& runs);
    QTextEdit* box() const { return m_box; }
    QPushButton* copyButton() const { return m_copy; }

signals:
    // What the Copy button did, for the status bar.
    void copied(const QString& message);

private:
    void copy();

    QString m_heading;
    Indent m_indent;
    Runs m_runs;
    QTextEdit* m_box;
    QPushButton* m_copy;
};

} // namespace norq
