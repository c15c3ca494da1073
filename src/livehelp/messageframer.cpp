#include "messageframer.h"

#include <algorithm>

namespace norq::wire {
namespace {

constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';

// The longest UTF-8 sequence has three bytes after its first.
constexpr std::size_t longestUtf8Tail = 3;
// So that a cut always leaves something to hand on.
constexpr std::size_t smallestBound = 2 * (longestUtf8Tail + 1);

bool continuesUtf8(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// How many bytes the UTF-8 character that `lead` begins has (1 for anything else).
std::size_t utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
}

// How much of a full buffer goes into the next piece: all of it, less a UTF-8 character
// the bound cuts through, since each piece becomes text on its own. (A CR at the cut is
// never the one before the LF: more of the line follows it.)
std::size_t cutAt(std::string_view full) {
    const std::size_t cut = full.size();
    std::size_t start = cut - 1;
    while (cut - start <= longestUtf8Tail && continuesUtf8(full[start]))
        --start;
    return start + utf8Length(full[start]) > cut ? start : cut;
}

} // namespace

std::string framed(std::string_view message) {
    std::string text(message);
    text.push_back(lineFeed);
    return text;
}

MessageFramer::MessageFramer(std::size_t bound)
    : m_bound(std::max(bound, smallestBound)) {}

std::vector<Piece> MessageFramer::takeArrival(std::string_view arrival) {
    if (arrival.empty())
        return {};
    if (!m_lineFramed) {
        if (arrival.back() != lineFeed)
            return {Piece{std::string(arrival)}};
        m_lineFramed = true;
    }

    std::vector<Piece> pieces;
    for (std::size_t end = arrival.find(lineFeed); end != std::string_view::npos;
         end = arrival.find(lineFeed)) {
        gather(arrival.substr(0, end), pieces);
        endLine(pieces);
        arrival.remove_prefix(end + 1);
    }
    gather(arrival, pieces);
    return pieces;
}

void MessageFramer::gather(std::string_view text, std::vector<Piece>& pieces) {
    while (m_pending.size() + text.size() > m_bound) {
        const std::size_t room = m_bound - m_pending.size();
        m_pending.append(text.substr(0, room));
        text.remove_prefix(room);
        const std::size_t cut = cutAt(m_pending);
        pieces.push_back(
            {m_pending.substr(0, cut), m_cutting ? Piece::Kind::Next : Piece::Kind::First});
        m_pending.erase(0, cut);
        m_cutting = true;
    }
    m_pending.append(text);
}

void MessageFramer::endLine(std::vector<Piece>& pieces) {
    std::string_view line = m_pending;
    if (!line.empty() && line.back() == carriageReturn)
        line.remove_suffix(1);
    // An empty line is skipped; the empty end of a long one adds nothing to it.
    if (!line.empty())
        pieces.push_back({std::string(line), m_cutting ? Piece::Kind::Next : Piece::Kind::Whole});
    m_pending.clear();
    m_cutting = false;
}

std::vector<Piece> MessageFramer::takeEnd() {
    std::vector<Piece> pieces;
    endLine(pieces);
    return pieces;
}

void MessageFramer::reset() {
    m_lineFramed = false;
    m_pending.clear();
    m_cutting = false;
}

} // namespace norq::wire
