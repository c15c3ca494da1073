/*
 * Builds formatted entries as lists of plain and italic runs, trimming a leading period or comma
 * from each new piece when the text so far already ends in punctuation that makes it redundant.
 * The free helpers (plain, italics, quoted, joined, sentences) all build through EntryText::add,
 * so this trimming applies at every join. plainText and toHtml then turn the finished runs into
 * plain text or one HTML paragraph.
 */
#include "entrytext.h"

namespace norq {

EntryText& EntryText::add(QStringView text, bool italic) {
    // Only the first character of the piece is dropped: "Jr." followed by ". Next" gives "Jr.
    // Next", and "Why?" followed by ", 2021" gives "Why? 2021". Outside a quotation, a comma after
    // a period or a comma is kept.
    if (!text.isEmpty() && (text.front() == u'.' || text.front() == u',')) {
        bool insideQuotation = false;
        const QChar last = lastMark(insideQuotation);
        const bool afterMark = last == u'?' || last == u'!';
        const bool doubledPeriod = text.front() == u'.' && last == u'.';
        const bool afterQuotedMark = insideQuotation && (last == u'.' || last == u',');
        if (afterMark || doubledPeriod || afterQuotedMark)
            text = text.mid(1);
    }
    // A piece that was a lone dropped mark is now empty and adds nothing.
    if (text.isEmpty())
        return *this;
    // A piece in the same style as the last run extends that run, so neighbouring runs always
    // differ in style.
    if (!m_runs.empty() && m_runs.back().italic == italic)
        m_runs.back().text += text;
    else
        m_runs.push_back({.text = text.toString(), .italic = italic});
    return *this;
}

EntryText& EntryText::add(const Runs& runs) {
    for (const Run& run : runs)
        add(run.text, run.italic);
    return *this;
}

// Joins every run to read the end of the text. With no text, or with only a closing quotation
// mark, the position falls below zero and the null QChar returned matches no mark, so nothing is
// dropped.
QChar EntryText::lastMark(bool& insideQuotation) const {
    const QString text = plainText(m_runs);
    insideQuotation = text.endsWith(u'”');
    const qsizetype at = text.size() - (insideQuotation ? 2 : 1);
    return at >= 0 ? text.at(at) : QChar();
}

Runs plain(const QString& text) {
    return EntryText().add(text).runs();
}

Runs italics(const QString& text) {
    return EntryText().italic(text).runs();
}

Runs quoted(const QString& text, QStringView end) {
    if (text.isEmpty())
        return {};
    // With end "." the title "Title" gives “Title.”, and a later "." added by sentences is then
    // dropped as following a quoted mark.
    return EntryText().add(u"“").add(text).add(end).add(u"”").runs();
}

Runs joined(const std::vector<Runs>& parts, QStringView separator) {
    EntryText entry;
    for (const Runs& part : parts) {
        if (part.empty())
            continue;
        // The separator goes only between non-empty parts, and through add, so a part ending in
        // "?" loses the separator's comma.
        if (!entry.isEmpty())
            entry.add(separator);
        entry.add(part);
    }
    return entry.runs();
}

Runs sentences(const std::vector<Runs>& parts, QStringView end) {
    EntryText entry;
    for (const Runs& part : parts) {
        if (part.empty())
            continue;
        if (!entry.isEmpty())
            entry.add(u" ");
        entry.add(part).add(end);
    }
    return entry.runs();
}

QString plainText(const Runs& runs) {
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

QString toHtml(const Runs& runs, Indent indent) {
    // Half an inch, as the styles ask, in either direction.
    const QString style = indent == Indent::Hanging
                              ? QStringLiteral("margin-left:0.5in; text-indent:-0.5in")
                              : QStringLiteral("text-indent:0.5in");
    QString html = QStringLiteral("<p style=\"%1\">").arg(style);
    for (const Run& run : runs) {
        // Escaping happens before the <i> tags are added, so only the tags are markup.
        const QString escaped = run.text.toHtmlEscaped();
        html += run.italic ? QStringLiteral("<i>%1</i>").arg(escaped) : escaped;
    }
    return html + QStringLiteral("</p>");
}

} // namespace norq
