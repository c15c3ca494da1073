// libFuzzer target for the Live Help wire format: whatever bytes a server or a client
// sends, decoding and framing must neither crash nor break their promises. The input is
// taken both as one message and as a stream cut into arrivals at the positions its first
// byte chooses.

#include "livehelp/messageframer.h"
#include "livehelp/wireformat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    decodeOne(input);

    if (input.empty())
        return 0;
    // The first byte picks the arrival size; every message the framer gives is decoded.
    const std::size_t step = std::size_t(std::uint8_t(input.front()) % 16) + 1;
    const std::string_view stream = input.substr(1);
    norq::wire::MessageFramer framer;
    std::size_t total = 0;
    for (std::size_t at = 0; at < stream.size(); at += step) {
        for (const std::string& message : framer.takeArrival(stream.substr(at, step))) {
            if (framer.lineFramed())
                check(message.find('\n') == std::string::npos);
            total += message.size();
            decodeOne(message);
        }
    }
    for (const std::string& message : framer.takeEnd()) {
        total += message.size();
        decodeOne(message);
    }
    check(total <= stream.size());
    return 0;
}
