#include "serverdecoder.h"

#include <algorithm>

namespace norq::wire {
namespace {

constexpr char separator = '|';
// Where the message of a text is: field 0 is the command word, field 1 the sender.
constexpr std::size_t messageField = 2;

} // namespace

Received ServerDecoder::take(const Piece& piece) {
    if (piece.kind == Piece::Kind::Whole) {
        m_command = Command::Other;
        return std::visit([](const auto& message) -> Received { return message; },
                          decode(piece.text));
    }
    if (piece.kind == Piece::Kind::First) {
        m_command = Command::Unread;
        m_field = 0;
        m_held.clear();
    }

    bool listStarts = false;
    bool textStarts = false;
    std::vector<std::string> names;
    std::string sender;
    std::string message;
    std::string_view rest = piece.text;
    while (m_command != Command::Other) {
        const std::size_t bar = rest.find(separator);
        const bool ended = bar != std::string_view::npos;
        const std::string_view part = rest.substr(0, bar);
        if (m_command == Command::Text && m_field == messageField) {
            message.append(part);
            if (ended)
                m_command = Command::Other; // later fields are ignored
        } else {
            hold(part);
            if (ended && m_command == Command::Unread) {
                m_command = m_held == "cons"   ? Command::Cons
                            : m_held == "text" ? Command::Text
                                               : Command::Other;
                listStarts = m_command == Command::Cons;
            } else if (ended && m_command == Command::Cons) {
                names.push_back(m_held); // the last field, which no "|" ends, is never a name
            } else if (ended) {
                sender = m_held;
                textStarts = true;
            }
            if (ended)
                m_held.clear();
        }
        if (!ended)
            break;
        rest.remove_prefix(bar + 1);
        ++m_field;
    }

    if (listStarts)
        return Cons{std::move(names)};
    if (!names.empty())
        return MoreNames{std::move(names)};
    if (textStarts)
        return Text{std::move(sender), std::move(message)};
    if (!message.empty())
        return MoreText{std::move(message)};
    return Ignored{};
}

void ServerDecoder::hold(std::string_view part) {
    m_held.append(part.substr(0, heldFieldBytes - m_held.size()));
}

ClientMessage ClientDecoder::take(const Piece& piece) {
    if (piece.kind == Piece::Kind::Next) {
        if (!m_saying)
            return Ignored{};
        const std::size_t bar = piece.text.find(separator);
        m_saying = bar == std::string::npos;
        if (bar == 0)
            return Ignored{};
        return Say{piece.text.substr(0, bar)};
    }
    ClientMessage decoded = decodeFromClient(piece.text);
    m_saying = piece.kind == Piece::Kind::First && std::holds_alternative<Say>(decoded) &&
               splitFields(piece.text).size() == 2;
    return decoded;
}

} // namespace norq::wire
