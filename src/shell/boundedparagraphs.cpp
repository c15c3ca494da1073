#include "shell/boundedparagraphs.h"

#include <algorithm>

namespace norq {
namespace {

bool endsParagraph(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// How many characters `paragraph` ends in without a blank.
qsizetype trailingRun(QStringView paragraph) {
    return std::find_if(paragraph.rbegin(), paragraph.rend(), isBlank) - paragraph.rbegin();
}

} // namespace

QString withBoundedParagraphs(const QString& text, QStringView paragraphSoFar, LineWrap wrap) {
    const qsizetype longestRun = wrap == LineWrap::Anywhere ? longestUnbrokenRun : longestWord;
    qsizetype paragraph = paragraphSoFar.size();
    qsizetype run = trailingRun(paragraphSoFar);
    qsizetype afterBlank = -1; // where in `text` the last blank of the paragraph ends
    qsizetype copied = 0;
    QString bounded; // stays empty, and `text` is handed back shared, while nothing is added
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (endsParagraph(c)) {
            paragraph = run = 0;
            afterBlank = -1;
            continue;
        }
        if (paragraph >= longestParagraph || (run >= longestRun && !isBlank(c))) {
            qsizetype cut = at;
            if (run < longestRun && afterBlank > copied)
                cut = afterBlank;
            else if (c.isLowSurrogate() && at - 1 >= copied && text[at - 1].isHighSurrogate())
                cut = at - 1;
            if (bounded.isEmpty())
                bounded.reserve(text.size() + text.size() / (longestRun / 2) + 2);
            bounded.append(QStringView(text).sliced(copied, cut - copied)).append(u'\n');
            copied = cut;
            paragraph = at - cut;
            run = std::min(run, paragraph);
            afterBlank = -1;
        }
        ++paragraph;
        if (isBlank(c)) {
            run = 0;
            afterBlank = at + 1;
        } else {
            ++run;
        }
    }
    if (copied == 0 && bounded.isEmpty())
        return text;
    return bounded.append(QStringView(text).sliced(copied));
}

LineWrap wrapToShow(QStringView text, QStringView paragraphSoFar) {
    qsizetype run = trailingRun(paragraphSoFar);
    for (const QChar c : text) {
        run = isBlank(c) || endsParagraph(c) ? 0 : run + 1;
        if (run > longestWord)
            return LineWrap::Anywhere;
    }
    return LineWrap::AtWordBoundaries;
}

} // namespace norq
