// libFuzzer target for the paragraph breaker through which outside text reaches a box:
// whatever the text, it comes back with line feeds added and nothing else changed, no
// paragraph or blank-less run in it passes its bound, no line feed splits a surrogate
// pair, and text within the bounds comes back exactly as it was.
//
// Input: a first byte choosing the wrapping and the form of the rest, two bytes placing the
// split between the paragraph so far and the text, then the text: UTF-16 units as they
// come, or units with a count each (up to 128 Ki repeats), so that runs past the bounds
// are a few bytes away.

#include "shell/boundedparagraphs.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using norq::LineWrap;

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

// Keeps an execution short; still four times the longest paragraph.
constexpr qsizetype longestInput = qsizetype{256} * 1024;

bool endsParagraph(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString expand(const std::uint8_t* data, std::size_t size, bool counted) {
    QString text;
    const std::size_t step = counted ? 3 : 2;
    for (std::size_t at = 0; at + step <= size && text.size() < longestInput; at += step) {
        const QChar unit(char16_t(data[at] | data[at + 1] << 8));
        qsizetype repeats = 1;
        if (counted) {
            const int count = data[at + 2];
            repeats = count < 128 ? count + 1 : qsizetype{count - 127} * 1024;
        }
        text += QString(std::min(repeats, longestInput - text.size()), unit);
    }
    return text;
}

// What follows the last paragraph end of `text`.
QStringView lastParagraph(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && !endsParagraph(text[start - 1]))
        --start;
    return QStringView(text).sliced(start);
}

struct Measure {
    qsizetype longestParagraph = 0;
    qsizetype longestRun = 0;
};

// The longest paragraph and run of `first` followed by `second`.
Measure measure(QStringView first, QStringView second) {
    Measure result;
    qsizetype paragraph = 0;
    qsizetype run = 0;
    for (const QStringView part : {first, second}) {
        for (const QChar c : part) {
            paragraph = endsParagraph(c) ? 0 : paragraph + 1;
            run = endsParagraph(c) || isBlank(c) ? 0 : run + 1;
            result.longestParagraph = std::max(result.longestParagraph, paragraph);
            result.longestRun = std::max(result.longestRun, run);
        }
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const LineWrap wrap = data[0] & 1 ? LineWrap::Anywhere : LineWrap::AtWordBoundaries;
    const qsizetype runBound =
        wrap == LineWrap::Anywhere ? norq::longestUnbrokenRun : norq::longestWord;
    const QString whole = expand(data + 3, size - 3, data[0] & 2);
    const qsizetype split = whole.size() * (data[1] | data[2] << 8) / 65536;

    // The paragraph so far is what a box holds: text that went through the breaker.
    const QString before = norq::withBoundedParagraphs(whole.first(split), {}, wrap);
    const QStringView soFar = lastParagraph(before);
    const QString text = whole.sliced(split);
    const QString bounded = norq::withBoundedParagraphs(text, soFar, wrap);

    // Line feeds added, nothing else; never inside a surrogate pair of `text`.
    qsizetype at = 0;
    for (const QChar c : bounded) {
        if (at < text.size() && text[at] == c) {
            ++at;
            continue;
        }
        check(c == u'\n');
        check(!(at > 0 && at < text.size() && text[at - 1].isHighSurrogate() &&
                text[at].isLowSurrogate()));
    }
    check(at == text.size());

    const Measure given = measure(soFar, text);
    const Measure shown = measure(soFar, bounded);
    check(shown.longestParagraph <= norq::longestParagraph);
    check(shown.longestRun <= runBound);
    if (given.longestParagraph <= norq::longestParagraph && given.longestRun <= runBound)
        check(bounded == text);

    // Wrapping anywhere is asked for only for a run no word comes near, counted on from
    // the run the paragraph so far ends in.
    qsizetype run = 0;
    while (run < soFar.size() && !isBlank(soFar[soFar.size() - 1 - run]))
        ++run;
    bool longRun = false;
    for (const QChar c : text) {
        run = endsParagraph(c) || isBlank(c) ? 0 : run + 1;
        longRun = longRun || run > norq::longestWord;
    }
    check((norq::wrapToShow(text, soFar) == LineWrap::Anywhere) == longRun);
    return 0;
}
