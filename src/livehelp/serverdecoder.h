#pragma once

// What a client acts on, from what its framer hands on (messageframer.h). A whole message
// decodes as decode() says. A line too long for the framer comes in pieces, and only the
// first of them begins with a command word: in the others, "cons|" or "text|" is part of
// a field of the line and never a message of its own. So the pieces are read on field by
// field, and give what decoding the whole line at once would, in instalments: a list as
// Cons and then MoreNames, a text as Text and then MoreText. The message of a text is
// passed on as it comes, however long, every byte of it. Fields that must be whole to be
// used (the command word, a sender, a name) are held until they end, but only up to
// heldFieldBytes: none longer is a real one, and the rest of it is dropped, so memory
// stays bounded whatever a server sends.
//
// ClientDecoder is the same for the other direction, what our relay acts on from a client
// that frames its lines. Of a line too long for the framer only the first piece can sign
// in or say something: "name|" further on is part of a field and must never rename anyone.
// The rest of a line that says something comes on as more said, piece by piece up to the
// field's end (the relay passes each part on as a line of its own, which receivers read
// whole); the rest of any other line is dropped.

#include "livehelp/messageframer.h"
#include "livehelp/wireformat.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace norq::wire {

// More names for the list received just before.
struct MoreNames {
    std::vector<std::string> names;
    bool operator==(const MoreNames&) const = default;
};
// More of the message of the text received just before.
struct MoreText {
    std::string message;
    bool operator==(const MoreText&) const = default;
};
using Received = std::variant<Cons, MoreNames, Text, MoreText, Ignored>;

class ServerDecoder {
public:
    static constexpr std::size_t heldFieldBytes = MessageFramer::maximumPendingBytes;

    Received take(const Piece& piece);

private:
    enum class Command { Unread, Cons, Text, Other };

    void hold(std::string_view part);

    Command m_command = Command::Other;
    std::size_t m_field = 0; // the field the next piece goes on with
    std::string m_held;      // that field so far, when it is one held whole
};

class ClientDecoder {
public:
    // Name or Say for what the piece begins, Say for each further part of what a long line
    // says, Ignored for the rest.
    ClientMessage take(const Piece& piece);

private:
    bool m_saying = false; // the line being received says something, and goes on
};

} // namespace norq::wire
