#include "wireformat.h"

namespace norq::wire {
namespace {

constexpr char separator = '|';

std::string joined(std::string_view command, std::string_view field) {
    std::string message;
    message.reserve(command.size() + 1 + field.size());
    message.append(command).push_back(separator);
    message.append(field);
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

std::string encodeCons(const std::vector<std::string>& names) {
    std::string message = "cons|";
    for (const std::string& name : names)
        message.append(name).push_back(separator);
    return message;
}

std::string encodeRelayedText(std::string_view sender, std::string_view message) {
    std::string relayed = joined(joined("text", sender), message);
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
