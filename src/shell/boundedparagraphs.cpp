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

} // namespace

QString withBoundedParagraphs(const QString& text, QStringView paragraphSoFar) {
    qsizetype paragraph = paragraphSoFar.size();
    const auto lastBlank = std::find_if(paragraphSoFar.rbegin(), paragraphSoFar.rend(), isBlank);
    qsizetype run = lastBlank - paragraphSoFar.rbegin();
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
        if (paragraph >= longestParagraph || (run >= longestUnbrokenRun && !isBlank(c))) {
            qsizetype cut = at;
            if (run < longestUnbrokenRun && afterBlank > copied)
                cut = afterBlank;
            else if (c.isLowSurrogate() && at - 1 >= copied && text[at - 1].isHighSurrogate())
                cut = at - 1;
            if (bounded.isEmpty())
                bounded.reserve(text.size() + text.size() / (longestUnbrokenRun / 2) + 2);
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

} // namespace norq
