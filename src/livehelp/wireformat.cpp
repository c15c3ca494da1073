#include "wireformat.h"

#include <algorithm>

namespace norq::wire {
namespace {

constexpr char separator = '|';
constexpr char blank = ' ';

bool isLineBreak(char byte) {
    return byte == '\n' || byte == '\r';
}

bool continuesUtf8(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// How many bytes the UTF-8 character that `lead` begins has: 1 for anything that begins
// none, so that no run of stray bytes counts as one long character.
std::size_t utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xf8 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
}

void appendField(std::string& message, std::string_view field) {
    const std::size_t start = message.size();
    message.append(field);
    std::replace_if(message.begin() + std::ptrdiff_t(start), message.end(), isLineBreak, blank);
}

std::string joined(std::string_view command, std::string_view field) {
    std::string message;
    message.reserve(command.size() + 1 + field.size());
    message.append(command).push_back(separator);
    appendField(message, field);
    return message;
}

} // namespace

std::vector<std::string_view> splitFields(std::string_view message) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = message.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(message.substr(start));
            return fields;
        }
        fields.push_back(message.substr(start, end - start));
        start = end + 1;
    }
}

std::string withoutLineBreaks(std::string_view field) {
    std::string text;
    appendField(text, field);
    return text;
}

std::string_view leadingCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        const std::size_t length = utf8Length(text[end]);
        std::size_t next = end + 1;
        while (next < text.size() && next - end < length && continuesUtf8(text[next]))
            ++next;
        end = next;
    }
    return text.substr(0, end);
}

std::string relayedName(std::string_view name) {
    return withoutLineBreaks(leadingCharacters(name, relayedNameCharacters));
}

std::string encodeName(std::string_view name) {
    return joined("name", name);
}

std::string encodeText(std::string_view text) {
    return joined("text", text);
}

ServerMessage decode(std::string_view message) {
    const std::vector<std::string_view> fields = splitFields(message);
    if (fields.front() == "cons") {
        Cons cons;
        // The last field is never a name: a list always ends with "|".
        for (std::size_t i = 1; i + 1 < fields.size(); ++i)
            cons.names.emplace_back(fields[i]);
        return cons;
    }
    if (fields.front() == "text" && fields.size() >= 3)
        return Text{std::string(fields[1]), std::string(fields[2])};
    return Ignored{};
}

std::string encodeCons(const std::vector<std::string>& names, std::size_t maximumBytes) {
    std::string message = "cons|";
    for (const std::string& name : names) {
        if (message.size() + name.size() + 1 > maximumBytes)
            break;
        appendField(message, name);
        message.push_back(separator);
    }
    return message;
}

std::string encodeRelayedText(std::string_view sender, std::string_view message) {
    std::string relayed = joined("text", sender);
    relayed.push_back(separator);
    appendField(relayed, message);
    relayed.push_back(separator);
    return relayed;
}

ClientMessage decodeFromClient(std::string_view message) {
    const std::vector<std::string_view> fields = splitFields(message);
    if (fields.size() < 2)
        return Ignored{};
    if (fields.front() == "name")
        return Name{std::string(fields[1])};
    if (fields.front() == "text")
        return Say{std::string(fields[1])};
    return Ignored{};
}

} // namespace norq::wire
