#pragma once

// What the Live Help fuzz targets share: a failed promise stops the run, long fields come
// from short inputs, and what a client shows is the messages its decoder gave, a long
// line's instalments put together again.

#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"

#include <algorithm>
#include <cstddef>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace norq::fuzzing {

inline void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

inline bool hasBar(std::string_view text) {
    return text.find('|') != std::string_view::npos;
}

inline bool hasLineBreak(std::string_view text) {
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

// Now and then the text repeated up to a length of 2 ^ maximumBits bytes (18: 256 KiB,
// past the 64 KiB bounds), mostly far less: long lines come cheaply from short inputs, and
// most runs stay quick.
inline void growNowAndThen(FuzzedDataProvider& input, std::string& text, int maximumBits) {
    if (text.empty() || input.ConsumeIntegralInRange(0, 15) != 0)
        return;
    const auto bits = input.ConsumeIntegralInRange(4, maximumBits);
    const auto length = input.ConsumeIntegralInRange<std::size_t>(0, std::size_t{1} << bits);
    while (text.size() < length)
        text.append(text, 0, std::min(text.size(), length - text.size()));
}

struct ShownMessages {
    std::vector<wire::ServerMessage> messages;

    void add(const wire::Received& received) {
        if (const auto* cons = std::get_if<wire::Cons>(&received)) {
            messages.emplace_back(*cons);
        } else if (const auto* text = std::get_if<wire::Text>(&received)) {
            messages.emplace_back(*text);
        } else if (const auto* names = std::get_if<wire::MoreNames>(&received)) {
            auto* cons = messages.empty() ? nullptr : std::get_if<wire::Cons>(&messages.back());
            check(cons != nullptr);
            cons->names.insert(cons->names.end(), names->names.begin(), names->names.end());
        } else if (const auto* more = std::get_if<wire::MoreText>(&received)) {
            auto* text = messages.empty() ? nullptr : std::get_if<wire::Text>(&messages.back());
            check(text != nullptr && !hasBar(more->message));
            text->message += more->message;
        }
    }
};

} // namespace norq::fuzzing
