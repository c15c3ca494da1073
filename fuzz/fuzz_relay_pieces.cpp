// libFuzzer target for what our relay makes of what its clients send: arrivals of any bytes
// from a few clients, framed or not, cut anywhere, go through the relay's framer, its
// client decoder and its rules for names, lists and lines, as chatrelay.cpp applies them.
// Nothing crashes and the bounds hold: each piece within the framer's bound, each name
// within 64 characters, each list within its bound, no line break in anything sent. And
// what the relay sends reads back at a client as exactly the list or the line it meant,
// under the name the list shows, as one message.

#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"
#include "shownmessages.h"

#include <algorithm>
#include <array>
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

// The relay takes at most this much of a client's data in one arrival.
constexpr std::size_t readSlice = wire::MessageFramer::maximumPendingBytes;

struct Client {
    wire::MessageFramer framer;
    wire::ClientDecoder decoder;
    bool named = false;
    std::string name;
};

// What a client that frames its lines shows for one line the relay sends.
std::vector<wire::ServerMessage> readBack(const std::string& line) {
    wire::MessageFramer framer;
    wire::ServerDecoder decoder;
    norq::fuzzing::ShownMessages shown;
    for (const std::string& arrival : {std::string("cons|\n"), wire::framed(line)})
        for (const wire::Piece& piece : framer.takeArrival(arrival))
            shown.add(decoder.take(piece));
    check(framer.takeEnd().empty());
    shown.messages.erase(shown.messages.begin());
    return shown.messages;
}

class Relay {
public:
    Relay(std::size_t framerBound, std::size_t listBytes)
        : m_framerBound(framerBound)
        , m_listBytes(listBytes) {
        for (Client& client : m_clients)
            client.framer = wire::MessageFramer(framerBound);
    }

    void receive(std::size_t who, std::string_view arrival) {
        Client& client = m_clients.at(who);
        for (const wire::Piece& piece : client.framer.takeArrival(arrival))
            take(client, piece);
    }
    void leave(std::size_t who) {
        Client& client = m_clients.at(who);
        for (const wire::Piece& piece : client.framer.takeEnd())
            take(client, piece);
        const bool wasNamed = client.named;
        client = Client{.framer = wire::MessageFramer(m_framerBound)};
        if (wasNamed)
            sendNames();
    }

private:
    void take(Client& client, const wire::Piece& piece) {
        // A carriage return may stay inside a line; only the one before its line feed goes.
        if (client.framer.lineFramed())
            check(piece.text.size() <= m_framerBound && piece.text.find('\n') == std::string::npos);
        const wire::ClientMessage message = client.decoder.take(piece);
        if (const auto* name = std::get_if<wire::Name>(&message)) {
            client.named = true;
            client.name = wire::relayedName(name->name);
            check(wire::leadingCharacters(client.name, wire::relayedNameCharacters) == client.name);
            check(client.name.size() <= 4 * wire::relayedNameCharacters);
            check(!hasBar(client.name) && !hasLineBreak(client.name));
            sendNames();
        } else if (const auto* say = std::get_if<wire::Say>(&message)) {
            check(!hasBar(say->message));
            const std::string line = wire::encodeRelayedText(client.name, say->message);
            check(!hasLineBreak(line));
            check(line.size() <= readSlice + 4 * wire::relayedNameCharacters + 7);
            check(readBack(line) == std::vector<wire::ServerMessage>{wire::Text{
                                        client.name, wire::withoutLineBreaks(say->message)}});
        }
    }

    void sendNames() {
        std::vector<std::string> names;
        for (const Client& client : m_clients)
            if (client.named)
                names.push_back(client.name);
        const std::string list = wire::encodeCons(names, m_listBytes);
        check(list.size() <= std::max<std::size_t>(m_listBytes, 5) && !hasLineBreak(list));
        const std::vector<wire::ServerMessage> shown = readBack(list);
        check(shown.size() == 1);
        const auto& listed = std::get<wire::Cons>(shown.front()).names;
        check(listed.size() <= names.size() &&
              std::equal(listed.begin(), listed.end(), names.begin()));
    }

    std::array<Client, 3> m_clients;
    std::size_t m_framerBound;
    std::size_t m_listBytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t framerBound = input.ConsumeBool()
                                        ? wire::MessageFramer::maximumPendingBytes
                                        : input.ConsumeIntegralInRange<std::size_t>(8, 64);
    const std::size_t listBytes = input.ConsumeBool()
                                      ? wire::relayedListBytes
                                      : input.ConsumeIntegralInRange<std::size_t>(0, 300);
    Relay relay(framerBound, listBytes);
    // A framer with a small bound cuts a long line into very many pieces; it gets short ones.
    const int longestArrivalBits =
        framerBound == wire::MessageFramer::maximumPendingBytes ? 18 : 10;
    while (input.remaining_bytes() > 0) {
        const auto who = input.ConsumeIntegralInRange<std::size_t>(0, 2);
        if (input.ConsumeIntegralInRange(0, 15) == 0) {
            relay.leave(who);
            continue;
        }
        // Now and then a long one, as a flood would send it, in the slices the relay reads.
        std::string arrival = input.ConsumeRandomLengthString(readSlice);
        norq::fuzzing::growNowAndThen(input, arrival, longestArrivalBits);
        for (std::size_t at = 0; at < arrival.size(); at += readSlice)
            relay.receive(who, std::string_view(arrival).substr(at, readSlice));
    }
    return 0;
}
