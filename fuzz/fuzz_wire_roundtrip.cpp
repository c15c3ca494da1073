// libFuzzer target for the way our relay talks to a client: messages encoded, framed as the
// relay frames them, cut into arrivals anywhere, deframed and decoded give back the very
// messages encoded, one for one, whatever their fields hold. A field can never end its
// line early: a line feed or carriage return in it arrives as a blank, and a "|" splits the
// field as the format always has, inside its own message. Fields are grown past the
// framer's 64 KiB bound now and then, so that long lines come in pieces too.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"
#include "shownmessages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using norq::fuzzing::check;
using norq::fuzzing::hasBar;
using norq::fuzzing::hasLineBreak;
namespace wire = norq::wire;

constexpr std::size_t bound = wire::MessageFramer::maximumPendingBytes;

// A framer with a small bound cuts a long line into very many pieces; it gets short ones.
int longestFieldBits = 18;

std::string field(FuzzedDataProvider& input) {
    std::string text = input.ConsumeRandomLengthString(256);
    norq::fuzzing::growNowAndThen(input, text, longestFieldBits);
    return text;
}

// A decoder holds a name or a sender only up to heldFieldBytes; only the message of a text
// reaches a client whatever its length.
wire::ServerMessage asHeld(wire::ServerMessage message) {
    const auto held = [](std::string& text) {
        text.resize(std::min(text.size(), wire::ServerDecoder::heldFieldBytes));
    };
    if (auto* cons = std::get_if<wire::Cons>(&message))
        std::for_each(cons->names.begin(), cons->names.end(), held);
    else if (auto* text = std::get_if<wire::Text>(&message))
        held(text->sender);
    return message;
}

// A list, and what a client must show for it.
std::string encodedList(FuzzedDataProvider& input) {
    std::vector<std::string> names(input.ConsumeIntegralInRange(0, 6));
    for (std::string& name : names)
        name = field(input);
    const std::size_t maximumBytes = input.ConsumeBool()
                                         ? std::string::npos
                                         : input.ConsumeIntegralInRange<std::size_t>(0, bound);
    const std::string line = wire::encodeCons(names, maximumBytes);
    check(line.size() <= std::max<std::size_t>(maximumBytes, 5));
    // Without bars, the names are the first of those given, less their line breaks, and as
    // many as the bound lets in.
    if (std::none_of(names.begin(), names.end(), hasBar)) {
        const auto listed = std::get<wire::Cons>(wire::decode(line)).names;
        check(listed.size() <= names.size());
        for (std::size_t i = 0; i < listed.size(); ++i)
            check(listed[i] == wire::withoutLineBreaks(names[i]));
        check(listed.size() == names.size() ||
              line.size() + names[listed.size()].size() + 1 > maximumBytes);
    }
    return line;
}

std::string encodedText(FuzzedDataProvider& input) {
    const std::string sender = field(input);
    const std::string message = field(input);
    const std::string line = wire::encodeRelayedText(sender, message);
    if (!hasBar(sender) && !hasBar(message))
        check(wire::decode(line) ==
              wire::ServerMessage(
                  wire::Text{wire::withoutLineBreaks(sender), wire::withoutLineBreaks(message)}));
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t framerBound =
        input.ConsumeBool() ? bound : input.ConsumeIntegralInRange<std::size_t>(8, 64);
    longestFieldBits = framerBound == bound ? 18 : 10;
    std::uint32_t cuts = input.ConsumeIntegral<std::uint32_t>() | 1;

    std::vector<std::string> lines;
    std::size_t total = 0;
    while (input.remaining_bytes() > 0 && lines.size() < 16 && total < 8 * bound) {
        lines.push_back(input.ConsumeBool() ? encodedList(input) : encodedText(input));
        check(!hasLineBreak(lines.back()));
        total += lines.back().size();
    }
    if (lines.empty())
        return 0;

    std::vector<wire::ServerMessage> expected;
    std::string stream;
    for (const std::string& line : lines) {
        expected.push_back(asHeld(wire::decode(line)));
        stream += wire::framed(line);
    }

    wire::MessageFramer framer(framerBound);
    wire::ServerDecoder decoder;
    norq::fuzzing::ShownMessages shown;
    const auto take = [&](std::string_view arrival) {
        for (const wire::Piece& piece : framer.takeArrival(arrival)) {
            check(piece.text.size() <= framerBound && !hasLineBreak(piece.text));
            shown.add(decoder.take(piece));
        }
    };
    // The relay's first list comes as one arrival, which tells the client that the relay
    // frames its lines; after it, the stream is cut anywhere, in small and large arrivals.
    std::string_view rest = stream;
    const std::size_t first = lines.front().size() + 1;
    take(rest.substr(0, first));
    rest.remove_prefix(first);
    while (!rest.empty()) {
        cuts = cuts * 1103515245U + 12345U;
        const std::size_t largest = (cuts >> 28) % 3 == 0   ? 16
                                    : (cuts >> 28) % 3 == 1 ? 4096
                                                            : bound;
        const std::size_t step = std::min<std::size_t>(rest.size(), 1 + (cuts >> 8) % largest);
        take(rest.substr(0, step));
        rest.remove_prefix(step);
    }
    check(framer.takeEnd().empty());
    check(shown.messages == expected);
    return 0;
}
