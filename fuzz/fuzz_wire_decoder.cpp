// libFuzzer target for the Live Help wire format: whatever bytes a server or a client
// sends, decoding and framing must neither crash nor break their promises. The input is
// taken both as one message and as a stream cut into arrivals at the positions its first
// byte chooses, framed once holding every line whole and once cutting long lines into
// pieces: a client must show the same either way.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace {

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

bool hasBar(std::string_view text) {
    return text.find('|') != std::string_view::npos;
}

void decodeOne(std::string_view message) {
    const auto fields = norq::wire::splitFields(message);
    const norq::wire::ServerMessage fromServer = norq::wire::decode(message);
    if (const auto* cons = std::get_if<norq::wire::Cons>(&fromServer)) {
        check(fields.front() == "cons" &&
              cons->names.size() + 2 == std::max<std::size_t>(fields.size(), 2));
        for (const std::string& name : cons->names)
            check(!hasBar(name));
        check(norq::wire::decode(norq::wire::encodeCons(cons->names)) == fromServer);
    } else if (const auto* text = std::get_if<norq::wire::Text>(&fromServer)) {
        check(!hasBar(text->sender) && !hasBar(text->message));
        check(norq::wire::decode(norq::wire::encodeRelayedText(text->sender, text->message)) ==
              fromServer);
    }
    const norq::wire::ClientMessage fromClient = norq::wire::decodeFromClient(message);
    if (const auto* name = std::get_if<norq::wire::Name>(&fromClient))
        check(norq::wire::decodeFromClient(norq::wire::encodeName(name->name)) == fromClient);
    else if (const auto* say = std::get_if<norq::wire::Say>(&fromClient))
        check(norq::wire::decodeFromClient(norq::wire::encodeText(say->message)) == fromClient);
}

// What a client shows for a line: the received instalments put together again.
struct Shown {
    std::vector<norq::wire::ServerMessage> messages;

    void add(const norq::wire::Received& received) {
        if (const auto* cons = std::get_if<norq::wire::Cons>(&received)) {
            messages.emplace_back(*cons);
        } else if (const auto* text = std::get_if<norq::wire::Text>(&received)) {
            messages.emplace_back(*text);
        } else if (const auto* names = std::get_if<norq::wire::MoreNames>(&received)) {
            auto* cons =
                messages.empty() ? nullptr : std::get_if<norq::wire::Cons>(&messages.back());
            check(cons != nullptr);
            cons->names.insert(cons->names.end(), names->names.begin(), names->names.end());
        } else if (const auto* more = std::get_if<norq::wire::MoreText>(&received)) {
            auto* text =
                messages.empty() ? nullptr : std::get_if<norq::wire::Text>(&messages.back());
            check(text != nullptr && !hasBar(more->message));
            text->message += more->message;
        }
    }
};

// Frames the stream in arrivals of `step` bytes with a framer holding at most `bound`
// bytes, and decodes every piece.
Shown frameAndDecode(std::string_view stream, std::size_t step, std::size_t bound) {
    norq::wire::MessageFramer framer(bound);
    norq::wire::ServerDecoder decoder;
    Shown shown;
    std::size_t total = 0;
    const auto take = [&](const std::vector<norq::wire::Piece>& pieces) {
        for (const norq::wire::Piece& piece : pieces) {
            if (framer.lineFramed()) {
                check(piece.text.find('\n') == std::string::npos);
                check(piece.text.size() <= bound || piece.kind == norq::wire::Piece::Kind::Whole);
            }
            total += piece.text.size();
            if (piece.kind == norq::wire::Piece::Kind::Whole)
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
