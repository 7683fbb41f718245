#pragma once

#include "platform/events/Event.hpp"

#include <map>
#include <optional>

namespace rampiro {

/// What travels between two clients: texts by name. They come from outside, so nothing can be assumed of
/// them.
using ChannelData = std::map<std::string, std::string, std::less<>>;

/// A notice of the two-player channel.
class ChannelEvent : public Event {
public:
    static constexpr std::string_view CONNECTION_TYPE_CHANGED = "connectionTypeChanged";
    static constexpr std::string_view INITIALISATION_ERROR = "initialisationError";
    static constexpr std::string_view APP_CLOSING = "appClosing";
    static constexpr std::string_view REMOTE_APP_CLOSED = "remoteAppClosed";
    static constexpr std::string_view CONNECTION_LOST = "connectionLost"; ///< the other may still be running
    static constexpr std::string_view ACKNOWLEDGED = "acknowledged";      ///< a ping has come back

    static constexpr std::string_view DATA_RECEIVED = "dataReceived";
    static constexpr std::string_view DATA_NOT_SENT = "dataNotSent";

    /// Filling in the data answers the request at once; else it stays pending.
    static constexpr std::string_view REQUEST_RECEIVED = "requestReceived";
    static constexpr std::string_view REQUEST_ACCOMPLISHED = "requestAccomplished";

    /// The sender fills in the data, which the other receives as UPDATE_RECEIVED.
    static constexpr std::string_view WILL_BE_UPDATED = "willBeUpdated";
    static constexpr std::string_view UPDATE_RECEIVED = "updateReceived";
    static constexpr std::string_view UPDATES_STOPPED = "updatesStopped"; ///< a counted series has run out

    static constexpr std::string_view SYNCHRONIZED_EVENT_STARTED = "synchronizedEventStarted";

    explicit ChannelEvent(std::string_view type, std::string_view subject = {}, ChannelData values = {})
        : Event(type), name(subject), data(std::move(values)) {}

    /// Empty when there is none.
    std::string value(std::string_view key) const {
        const auto found = data.find(key);
        return found == data.end() ? std::string() : found->second;
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<ChannelEvent>(*this); }

    std::string name; ///< of the request, the series or the synchronized event
    ChannelData data;
};

} // namespace rampiro
