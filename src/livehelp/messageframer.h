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

class MessageFramer {
public:
    // A framed peer that never ends a line cannot make the buffer grow without bound:
    // past this many bytes the waiting text is taken as one message.
    static constexpr std::size_t maximumPendingBytes = std::size_t{64} * 1024;

    // The messages this arrival completes, in order.
    std::vector<std::string> takeArrival(std::string_view arrival);
    // The connection ended: whatever a framed peer left unterminated, as a last message.
    std::vector<std::string> takeEnd();
    // A new connection starts unframed and with nothing waiting.
    void reset();

    bool lineFramed() const { return m_lineFramed; }

private:
    bool m_lineFramed = false;
    std::string m_pending;
};

} // namespace norq::wire
