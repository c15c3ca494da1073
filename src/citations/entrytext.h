#pragma once

// A formatted entry as a short list of runs, each plain or italic, from which both the
// rich text (HTML) and the plain text are made. EntryText builds one and keeps its
// punctuation clean: a period or comma that would follow a question mark or exclamation
// mark, or a period that would follow a period ("Jr.", an initial), is left out, and so is
// one that would follow a quotation closed on its own punctuation (“Title.”), so the
// formatters can add each element's punctuation without looking at what came before.

#include <QString>

#include <vector>

namespace norq {

struct Run {
    QString text;
    bool italic = false;

    friend bool operator==(const Run&, const Run&) = default;
};

using Runs = std::vector<Run>;

// How a paragraph's lines start: a bibliography entry hangs, a note indents its first line.
enum class Indent { Hanging, FirstLine };

class EntryText {
public:
    EntryText& add(QStringView text, bool italic = false);
    EntryText& italic(QStringView text) { return add(text, true); }
    // Appends another entry's runs, with the same care for punctuation.
    EntryText& add(const Runs& runs);
    bool isEmpty() const { return m_runs.empty(); }
    const Runs& runs() const { return m_runs; }

private:
    // The punctuation that ends the text so far, looking inside a closing quotation mark.
    QChar lastMark(bool& insideQuotation) const;

    Runs m_runs;
};

// The pieces entries are made of; each is empty for an empty text.
Runs plain(const QString& text);
Runs italics(const QString& text);
// “text” with `end` inside the closing quotation mark.
Runs quoted(const QString& text, QStringView end);
// The parts that are not empty, joined by `separator`.
Runs joined(const std::vector<Runs>& parts, QStringView separator);
// The parts that are not empty, each closed by `end` and joined by a blank.
Runs sentences(const std::vector<Runs>& parts, QStringView end = u".");

QString plainText(const Runs& runs);
// One paragraph, escaped, with <i> for italic runs and the indent as its style.
QString toHtml(const Runs& runs, Indent indent);

} // namespace norq
