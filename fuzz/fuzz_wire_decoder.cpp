// libFuzzer target for the Live Help wire format: whatever bytes a server or a client
// sends, decoding and framing must neither crash nor break their promises. The input is
// taken both as one message and as a stream cut into arrivals at the positions its first
// byte chooses, framed once holding every line whole and once cutting long lines into
// pieces: a client must show the same either way.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"
#include "shownmessages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using norq::fuzzing::check;
using norq::fuzzing::hasBar;
namespace wire = norq::wire;

// A message as the encoders pass it on: a line break inside a field becomes a blank.
wire::ServerMessage withoutLineBreaks(const wire::ServerMessage& message) {
    if (const auto* cons = std::get_if<wire::Cons>(&message)) {
        wire::Cons blanked;
        for (const std::string& name : cons->names)
            blanked.names.push_back(wire::withoutLineBreaks(name));
        return blanked;
    }
    if (const auto* text = std::get_if<wire::Text>(&message))
        return wire::Text{wire::withoutLineBreaks(text->sender),
                          wire::withoutLineBreaks(text->message)};
    return message;
}

void decodeOne(std::string_view message) {
    const auto fields = wire::splitFields(message);
    const wire::ServerMessage fromServer = wire::decode(message);
    if (const auto* cons = std::get_if<wire::Cons>(&fromServer)) {
        check(fields.front() == "cons" &&
              cons->names.size() + 2 == std::max<std::size_t>(fields.size(), 2));
        for (const std::string& name : cons->names)
            check(!hasBar(name));
        check(wire::decode(wire::encodeCons(cons->names)) == withoutLineBreaks(fromServer));
    } else if (const auto* text = std::get_if<wire::Text>(&fromServer)) {
        check(!hasBar(text->sender) && !hasBar(text->message));
        check(wire::decode(wire::encodeRelayedText(text->sender, text->message)) ==
              withoutLineBreaks(fromServer));
    }
    const wire::ClientMessage fromClient = wire::decodeFromClient(message);
    if (const auto* name = std::get_if<wire::Name>(&fromClient))
        check(wire::decodeFromClient(wire::encodeName(name->name)) ==
              wire::ClientMessage(wire::Name{wire::withoutLineBreaks(name->name)}));
    else if (const auto* say = std::get_if<wire::Say>(&fromClient))
        check(wire::decodeFromClient(wire::encodeText(say->message)) ==
              wire::ClientMessage(wire::Say{wire::withoutLineBreaks(say->message)}));
}

using Shown = norq::fuzzing::ShownMessages;

// Frames the stream in arrivals of `step` bytes with a framer holding at most `bound`
// bytes, and decodes every piece.
Shown frameAndDecode(std::string_view stream, std::size_t step, std::size_t bound) {
    wire::MessageFramer framer(bound);
    wire::ServerDecoder decoder;
    Shown shown;
    std::size_t total = 0;
    const auto take = [&](const std::vector<wire::Piece>& pieces) {
        for (const wire::Piece& piece : pieces) {
            if (framer.lineFramed()) {
                check(piece.text.find('\n') == std::string::npos);
                check(piece.text.size() <= bound || piece.kind == wire::Piece::Kind::Whole);
            }
            total += piece.text.size();
            if (piece.kind == wire::Piece::Kind::Whole)
                decodeOne(piece.text);
            shown.add(decoder.take(piece));
        }
    };
    for (std::size_t at = 0; at < stream.size(); at += step)
        take(framer.takeArrival(stream.substr(at, step)));
    take(framer.takeEnd());
    check(total <= stream.size());
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    decodeOne(input);

    if (input.empty())
        return 0;
    // The first byte picks the arrival size. A framer that holds little cuts long lines into
    // pieces, and the client must show the same as from one that holds every line whole.
    const std::size_t step = std::size_t(std::uint8_t(input.front()) % 16) + 1;
    const std::string_view stream = input.substr(1);
    const Shown whole = frameAndDecode(stream, step, stream.size() + 1);
    const Shown cut = frameAndDecode(stream, step, 8 + std::uint8_t(input.front()) / 16);
    check(cut.messages == whole.messages);
    return 0;
}
