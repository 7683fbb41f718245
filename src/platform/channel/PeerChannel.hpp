#pragma once

#include "platform/channel/ChannelMessage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/host/PeerLink.hpp"
#include "platform/time/Interval.hpp"

#include <set>

namespace rampiro {

/// Keeps the two clients of the messaging edition in step, and announces ChannelEvents. It works over
/// whatever link the host attaches; without one it is disconnected and does nothing. Times are in
/// milliseconds.
class PeerChannel : public EventDispatcher {
public:
    enum class ConnectionType { Disconnected, Direct };

    /// The game's.
    static PeerChannel& instance();

    /// The host's step, before the game starts, and its last.
    void attach(PeerLink& link) { _link = &link; }
    void close();

    /// Begins to listen.
    void init();

    ConnectionType connectionType() const { return _connectionType; }
    bool isInviter() const { return _link && _link->isInviter(); }

    void sendData(ChannelData data);

    /// The answer comes as REQUEST_ACCOMPLISHED. The one who was asked can answer for as long as the request
    /// is pending, which ends with the answer or the connection.
    void request(std::string_view name);
    bool isRequestPending(std::string_view name) const { return _pendingRequest == name; }
    void answerRequest(std::string_view name, ChannelData data);

    /// Sends so many updates, or with 0 no end of them, in place of any series of that name.
    void startUpdates(std::string_view name, double period, int count);
    void invalidateUpdates(std::string_view name);

    /// Announces SYNCHRONIZED_EVENT_STARTED on both clients at the same moment, in place of any event that
    /// has yet to start. The first half of the delay is for comparing the two clocks.
    void startSynchronizedEvent(std::string_view name, double delay);

    void ping();
    void pingEvery(double period);

private:
    struct Series {
        Interval beat;
        int left = 0;
    };

    /// The search for how far the other's clock is ahead, before a synchronized event.
    struct ClockComparison {
        std::string eventName;
        double moment = 0;
        double deadline = 0;
        int trips = 0;
        double quickestTrip = 0;
        double offset = 0;
    };

    void poll();
    void setConnectionType(ConnectionType type);
    void disconnect(std::string_view noticeType);
    void send(const ChannelMessage& message);
    void take(const ChannelMessage& message);
    void takeRequest(const ChannelMessage& message);
    void takePong(const ChannelMessage& message);
    void sendUpdate(const std::string& name);
    void scheduleSynchronizedEvent(const std::string& name, double moment);

    WeakRef<PeerLink> _link;
    ConnectionType _connectionType = ConnectionType::Disconnected;
    Interval _polling;
    Interval _pinging;
    Interval _synchronizedEvent;
    std::set<std::string, std::less<>> _unanswered; ///< this client's requests
    std::optional<std::string> _pendingRequest;     ///< the other's latest
    std::map<std::string, Series, std::less<>> _series;
    std::optional<ClockComparison> _comparison;
};

} // namespace rampiro
