#pragma once

// Separates the messages of one Live Help connection. The format itself has no
// terminator: a classic peer writes one message per send and its receiver takes each
// arrival of data as one whole message. TCP, though, may join two messages into one
// arrival or split one over two, and a relay sending a list and a line in quick
// succession joins them easily.
//
// The choice made here keeps both kinds of peer working:
// - A peer that frames its messages ends each one with a line feed (LF). Our relay does,
//   and always puts a "|" before it ("cons|A|B|" LF, "text|A|hi|" LF), so the LF lands in
//   a field every classic client ignores: a classic client reading one arrival still
//   shows the right names and text.
// - Until a connection's first arrival that ends with an LF, each arrival is one whole
//   message, as classic peers expect; an LF inside such an arrival stays part of it.
// - From then on the peer is taken as line-framed: every LF ends a message (a CR before
//   it is dropped, so a terminal's CR LF works too), empty lines are skipped, and a
//   message not yet ended waits for the rest of it, however the stream was cut.
// - A line longer than the framer's bound does not wait whole: it is handed on in pieces
//   of at most the bound as it comes, so the buffer stays small and nothing is lost. A
//   piece never ends inside a UTF-8 character. Only the first piece begins with a command
//   word; the others are marked as continuing it, since text in them such as "cons|" is
//   part of a field and must not be read as a message of its own (serverdecoder.h reads
//   them on).
// Our own client keeps sending "name|..." and "text|..." without a terminator, exactly as
// classic servers expect; our relay reads it one arrival per message.
//
// What this cannot tell apart: the very first arrival of a framed peer, if TCP both joins
// and cuts it, is taken whole. Small first messages reach the client in one piece in
// practice, and the next list the relay sends puts the screen right again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norq::wire {

// What a framed sender writes for one message.
std::string framed(std::string_view message);

// What the framer hands on: a whole message, or one piece of a line too long to hold.
struct Piece {
    enum class Kind {
        Whole, // a message
        First, // the start of a line longer than the bound, command word and all
        Next,  // more of that line, which goes on where the piece before it stopped
    };
    std::string text;
    Kind kind = Kind::Whole;
    bool operator==(const Piece&) const = default;
};

class MessageFramer {
public:
    // The most a framed peer's line waits for its end; the tests choose a smaller bound.
    static constexpr std::size_t maximumPendingBytes = std::size_t{64} * 1024;
    explicit MessageFramer(std::size_t bound = maximumPendingBytes);

    // The messages and pieces this arrival completes, in order.
    std::vector<Piece> takeArrival(std::string_view arrival);
    // The connection ended: whatever a framed peer left unterminated, as a last message or
    // the last piece of one.
    std::vector<Piece> takeEnd();
    // A new connection starts unframed and with nothing waiting.
    void reset();

    bool lineFramed() const { return m_lineFramed; }
    // A line-framed peer has begun a line and not yet ended it. Never so for an unframed
    // peer, whose every arrival is whole.
    bool midLine() const { return !m_pending.empty() || m_cutting; }

private:
    void gather(std::string_view text, std::vector<Piece>& pieces);
    void endLine(std::vector<Piece>& pieces);

    std::size_t m_bound;
    bool m_lineFramed = false;
    // The line being gathered, or (once it has outgrown the bound) its part not yet handed
    // on; never longer than the bound.
    std::string m_pending;
    bool m_cutting = false; // the line being gathered has been handed on in part
};

} // namespace norq::wire
