/*
 * Turns a channel message into JSON text and back. Reading is strict about the shape, which needs
 * a known kind and an object of data, but lenient about the name and the values.
 */
#include "platform/channel/ChannelMessage.hpp"

#include "platform/core/Strings.hpp"
#include "platform/data/Json.hpp"

namespace rampiro {

namespace {

/// In the order of ChannelMessage::Kind.
constexpr std::array<std::string_view, 7> KIND_NAMES{"data", "request", "answer", "update",
                                                     "ping", "pong",    "start"};

} // namespace

std::optional<ChannelMessage> ChannelMessage::parse(std::string_view text) {
    const Json json = parseJson(text).value_or(Json());
    // A missing kind becomes the empty text, which matches no entry of the table and so is refused
    // below.
    const auto kind =
        std::find(KIND_NAMES.begin(), KIND_NAMES.end(), asText(member(json, "kind")).value_or(""));
    const Json& values = member(json, "data");
    if (kind == KIND_NAMES.end() || !values.is_object()) {
        return std::nullopt;
    }

    // The place in the table becomes the enum's value: "answer" is at index 2, which is
    // `Kind::Answer`.
    ChannelMessage message{static_cast<Kind>(kind - KIND_NAMES.begin()),
                           asText(member(json, "name")).value_or("")};
    for (const auto& entry : values.items()) {
        // A value that gives no text stays as an empty entry, so its key is still there to be
        // found.
        message.data[entry.key()] = asText(entry.value()).value_or("");
    }
    return message;
}

std::string ChannelMessage::toString() const {
    return writeJson(
        {{"kind", KIND_NAMES.at(static_cast<std::size_t>(kind))}, {"name", name}, {"data", data}});
}

std::optional<double> ChannelMessage::number(std::string_view key) const {
    const auto found = data.find(key);
    return found == data.end() ? std::nullopt : parseNumber(found->second);
}

} // namespace rampiro
