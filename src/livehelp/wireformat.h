#pragma once

// The Live Help wire format, in plain C++ so it builds, is tested and is fuzzed without
// Qt. A message is UTF-8 text whose fields are separated by "|": field 0 is the command
// word, compared exactly (letter case included); there is no escaping, so a "|" inside a
// name or message splits the field at the receiver.
//
// A client sends "name|" + its user name once per connection and "text|" + a line for
// each line the user sends. A server sends "cons|" + the names online, each followed by
// "|", and "text|" + sender + "|" + message. How messages are separated on the stream is
// messageframer.h's job; these functions see one message at a time, and serverdecoder.h
// reads a line too long for the framer to hold, piece by piece.
//
// No field leaves an encoder with a line feed or a carriage return in it: each becomes a
// blank. A line-framed reader ends a message at every line feed, so a field carrying one
// would end its message early and let the rest of the field, "text|Teacher|..." say, read
// as a message of its own that nobody sent.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace norq::wire {

// The port a Live Help server listens on.
inline constexpr std::uint16_t chatPort = 8765;

// Received by a client. Cons: the people online, in the order the server sent them.
struct Cons {
    std::vector<std::string> names;
    bool operator==(const Cons&) const = default;
};
// Received by a client: one line someone said.
struct Text {
    std::string sender;
    std::string message;
    bool operator==(const Text&) const = default;
};
// A message either side drops without a word: an unknown command word, or too few fields.
struct Ignored {
    bool operator==(const Ignored&) const = default;
};
using ServerMessage = std::variant<Cons, Text, Ignored>;

// Received by a server: a client signing in, or saying one line.
struct Name {
    std::string name;
    bool operator==(const Name&) const = default;
};
struct Say {
    std::string message;
    bool operator==(const Say&) const = default;
};
using ClientMessage = std::variant<Name, Say, Ignored>;

// What our relay passes on at the most: the first 64 characters of a name, so that a name
// costs every client little each time the list goes out, and a list no longer than what a
// framed reader holds whole (messageframer.h), so that it is never cut into pieces.
inline constexpr std::size_t relayedNameCharacters = 64;
inline constexpr std::size_t relayedListBytes = std::size_t{64} * 1024;

// The fields of a message in order; empty fields are kept, so "" gives one empty field.
std::vector<std::string_view> splitFields(std::string_view message);

// The field with each line feed and carriage return made a blank.
std::string withoutLineBreaks(std::string_view field);
// The first `count` characters of UTF-8 text, never cutting one apart; a byte that is no
// part of a UTF-8 character counts as one, so the result has at most 4 * count bytes.
std::string_view leadingCharacters(std::string_view text, std::size_t count);
// A name as our relay keeps and shows it: without line breaks, at most
// relayedNameCharacters long.
std::string relayedName(std::string_view name);

// Client side.
std::string encodeName(std::string_view name);
std::string encodeText(std::string_view text);
// "cons": fields 1 to n-2 (the last field is never a name, so "cons|A|B" lists only A).
// "text": field 1 the sender, field 2 the message, later fields ignored; fewer than three
// fields is ignored. Anything else is ignored.
ServerMessage decode(std::string_view message);

// Server side.
// "cons|A|B|": every name followed by "|". At most maximumBytes long: the names that do not
// fit are left off the end, so the list still ends with "|".
std::string encodeCons(const std::vector<std::string>& names,
                       std::size_t maximumBytes = std::string::npos);
// "text|sender|message|": the trailing "|" puts anything after the message (such as a line
// terminator) into a field that every client ignores.
std::string encodeRelayedText(std::string_view sender, std::string_view message);
// "name|N" and "text|M" take field 1; later fields are ignored, and a message without
// field 1 is ignored.
ClientMessage decodeFromClient(std::string_view message);

} // namespace norq::wire
