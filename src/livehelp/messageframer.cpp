#include "messageframer.h"

namespace norq::wire {
namespace {

constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';

void addLine(std::vector<std::string>& messages, std::string_view line) {
    if (!line.empty() && line.back() == carriageReturn)
        line.remove_suffix(1);
    if (!line.empty())
        messages.emplace_back(line);
}

} // namespace

std::string framed(std::string_view message) {
    std::string text(message);
    text.push_back(lineFeed);
    return text;
}

std::vector<std::string> MessageFramer::takeArrival(std::string_view arrival) {
    if (arrival.empty())
        return {};
    if (!m_lineFramed) {
        if (arrival.back() != lineFeed)
            return {std::string(arrival)};
        m_lineFramed = true;
    }

    m_pending.append(arrival);
    std::vector<std::string> messages;
    const std::string_view pending = m_pending;
    std::size_t start = 0;
    for (std::size_t end = pending.find(lineFeed); end != std::string_view::npos;
         end = pending.find(lineFeed, start)) {
        addLine(messages, pending.substr(start, end - start));
        start = end + 1;
    }
    m_pending.erase(0, start);
    if (m_pending.size() > maximumPendingBytes) {
        messages.push_back(std::move(m_pending));
        m_pending.clear();
    }
    return messages;
}

std::vector<std::string> MessageFramer::takeEnd() {
    std::vector<std::string> messages;
    addLine(messages, m_pending);
    m_pending.clear();
    return messages;
}

void MessageFramer::reset() {
    m_lineFramed = false;
    m_pending.clear();
}

} // namespace norq::wire
