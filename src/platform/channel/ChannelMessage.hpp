#pragma once

#include "platform/channel/ChannelEvent.hpp"

namespace rampiro {

/// One message on the line between two clients. It is written as JSON:
/// `{"kind": "request", "name": "askRemoteClientToPlay", "data": {}}`.
struct ChannelMessage {
    enum class Kind { Data, Request, Answer, Update, Ping, Pong, Start };

    /// None for anything that is not a message.
    static std::optional<ChannelMessage> parse(std::string_view text);
    std::string toString() const;

    /// None when the value is missing or is not a finite number.
    std::optional<double> number(std::string_view key) const;

    Kind kind;
    std::string name;
    ChannelData data;
};

} // namespace rampiro
