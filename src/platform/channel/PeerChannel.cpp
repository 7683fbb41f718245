/*
 * Runs the protocol between the two clients over an attached link. A timer calls `poll`, which
 * turns arrivals into changes of connection or into messages; `take` sorts the messages into
 * events, replies and clock work, and everything that goes out passes through `send`. The link
 * must be attached before `init`, or listening does not begin, and messages go out only once the
 * link has reported that it is open. A synchronized event rests on ping and pong: the quickest
 * round trip tells how far apart the clocks are, and each client then waits on its own timer.
 */
#include "platform/channel/PeerChannel.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace rampiro {

namespace {

using Kind = ChannelMessage::Kind;

/// Waiting for the next poll is part of a round trip, so this bounds how well the clocks can be compared.
constexpr double POLL_PERIOD = 4;

/// A peer that floods the line must not hold up the frames.
constexpr int MOST_ARRIVALS_A_POLL = 64;

constexpr int TRIPS_TO_COMPARE_CLOCKS = 12;
// Bounds how far ahead the other client may set a synchronized event: at time 10,000 the latest
// moment accepted is 70,000.
constexpr double LONGEST_DELAY = 60'000;

double now() {
    return Runtime::current().now();
}

} // namespace

PeerChannel& PeerChannel::instance() {
    static PeerChannel channel;
    return channel;
}

void PeerChannel::close() {
    // Listeners hear of the closing while the link is still attached, so they can send a last
    // message.
    dispatchEvent(ChannelEvent(ChannelEvent::APP_CLOSING));
    _polling.stop();
    _link = nullptr;
    setConnectionType(ConnectionType::Disconnected);
}

void PeerChannel::init() {
    if (_link) {
        _polling.start(POLL_PERIOD, [this] { poll(); });
    }
}

void PeerChannel::sendData(ChannelData data) {
    send({Kind::Data, {}, std::move(data)});
}

void PeerChannel::request(std::string_view name) {
    // The name is noted before sending, because `take` accepts an answer only for a name in this
    // set. Two requests of one name share an entry, so the first answer accomplishes both and the
    // second is ignored.
    _unanswered.emplace(name);
    send({Kind::Request, std::string(name)});
}

void PeerChannel::answerRequest(std::string_view name, ChannelData data) {
    // An answer to anything but the other's latest request is dropped without a notice.
    if (isRequestPending(name)) {
        send({Kind::Answer, std::string(name), std::move(data)});
        _pendingRequest.reset();
    }
}

void PeerChannel::startUpdates(std::string_view name, double period, int count) {
    Series& series = _series[std::string(name)];
    series.left = count;
    // The timer's function keeps its own copy of the name, because the view may be gone by the
    // first beat.
    series.beat.start(period, [this, name = std::string(name)] { sendUpdate(name); });
}

void PeerChannel::invalidateUpdates(std::string_view name) {
    if (const auto series = _series.find(name); series != _series.end()) {
        // The series stops but its entry stays in the map, as entries do throughout; `sendUpdate`
        // looks its series up with `at`, which would throw if the entry were missing.
        series->second.beat.stop();
    }
}

void PeerChannel::startSynchronizedEvent(std::string_view name, double delay) {
    _synchronizedEvent.stop();
    // Half the delay is kept back so that the start message has time to arrive. With a delay of
    // 1000 at time 5000, the event is due at 6000 and the comparison should end by 5500.
    _comparison = ClockComparison{std::string(name), now() + delay, now() + delay / 2};
    ping();
}

void PeerChannel::ping() {
    if (_connectionType != ConnectionType::Disconnected) {
        send({Kind::Ping, {}, {{"sent", numberToString(now())}}});
    }
}

void PeerChannel::pingEvery(double period) {
    _pinging.start(period, [this] { ping(); });
}

void PeerChannel::poll() {
    // The link is tested on each turn because a listener called from this loop may close the
    // channel, which sets it to null.
    for (int count = 0; _link && count < MOST_ARRIVALS_A_POLL; ++count) {
        const std::optional<PeerLink::Arrival> arrival = _link->receive();
        if (!arrival) {
            return;
        }
        switch (arrival->kind) {
        case PeerLink::Arrival::Kind::Opened: setConnectionType(ConnectionType::Direct); break;
        case PeerLink::Arrival::Kind::Message:
            if (const auto message = ChannelMessage::parse(arrival->text)) {
                take(*message);
            }
            break;
        case PeerLink::Arrival::Kind::Closed: disconnect(ChannelEvent::REMOTE_APP_CLOSED); break;
        case PeerLink::Arrival::Kind::Lost: disconnect(ChannelEvent::CONNECTION_LOST); break;
        case PeerLink::Arrival::Kind::Failed:
            // The reason goes to the host's report; the event tells listeners only that the
            // connection failed.
            Runtime::current().host().system.report(arrival->text);
            dispatchEvent(ChannelEvent(ChannelEvent::INITIALISATION_ERROR));
            break;
        }
    }
}

void PeerChannel::setConnectionType(ConnectionType type) {
    // The new type is stored before the comparison, so listeners already see it, and setting the
    // present type again announces nothing.
    if (std::exchange(_connectionType, type) != type) {
        _pendingRequest.reset();
        _synchronizedEvent.stop();
        dispatchEvent(ChannelEvent(ChannelEvent::CONNECTION_TYPE_CHANGED));
    }
}

void PeerChannel::disconnect(std::string_view noticeType) {
    // The type changes first, so whoever hears the more precise notice finds the channel already
    // disconnected.
    setConnectionType(ConnectionType::Disconnected);
    dispatchEvent(ChannelEvent(noticeType));
}

void PeerChannel::send(const ChannelMessage& message) {
    if (_link && _connectionType != ConnectionType::Disconnected) {
        _link->send(message.toString());
    } else {
        // The name and data go back with the event, so a listener can tell what was not sent.
        dispatchEvent(ChannelEvent(ChannelEvent::DATA_NOT_SENT, message.name, message.data));
    }
}

void PeerChannel::take(const ChannelMessage& message) {
    const auto announce = [&](std::string_view type) {
        dispatchEvent(ChannelEvent(type, message.name, message.data));
    };
    switch (message.kind) {
    case Kind::Data: announce(ChannelEvent::DATA_RECEIVED); break;
    case Kind::Update: announce(ChannelEvent::UPDATE_RECEIVED); break;
    case Kind::Request: takeRequest(message); break;
    case Kind::Answer:
        if (_unanswered.erase(message.name) > 0) {
            announce(ChannelEvent::REQUEST_ACCOMPLISHED);
        }
        break;
    case Kind::Ping:
        // The sender's own time is echoed, so the pinging side need not remember when each ping
        // left. `heard` is on this client's clock, and the two together let the other side
        // compare.
        send({Kind::Pong,
              {},
              {{"sent", numberToString(message.number("sent").value_or(0))},
               {"heard", numberToString(now())}}});
        break;
    case Kind::Pong: takePong(message); break;
    case Kind::Start:
        // The moment is already on this client's clock. One that has passed is still accepted, and
        // the event then starts almost at once.
        if (const auto moment = message.number("moment"); moment && *moment <= now() + LONGEST_DELAY) {
            scheduleSynchronizedEvent(message.name, *moment);
        }
        break;
    }
}

void PeerChannel::takeRequest(const ChannelMessage& message) {
    _pendingRequest = message.name;
    ChannelEvent notice(ChannelEvent::REQUEST_RECEIVED, message.name);
    dispatchEvent(notice);
    // The listener's data is read back from the notice after dispatch. If the listener has called
    // `answerRequest` itself, the request is no longer pending and the call here sends nothing
    // more.
    if (!notice.data.empty()) {
        answerRequest(message.name, notice.data);
    }
}

void PeerChannel::takePong(const ChannelMessage& message) {
    const std::optional<double> sent = message.number("sent");
    const std::optional<double> heard = message.number("heard");
    // Each pong is acknowledged, even when no clocks are being compared. While they are, the pong
    // of an ordinary ping counts as a trip too.
    dispatchEvent(ChannelEvent(ChannelEvent::ACKNOWLEDGED));
    if (!_comparison || !sent || !heard) {
        return;
    }

    // The quickest trip is the one that was held up least, so its two halves are the most alike.
    ClockComparison& comparison = *_comparison;
    // A ping sent at 1000 and back at 1040 took 40, so the other should have heard it at about
    // 1020. If it says 5020, its clock is 4000 ahead.
    const double trip = now() - *sent;
    if (comparison.trips++ == 0 || trip < comparison.quickestTrip) {
        comparison.quickestTrip = trip;
        comparison.offset = *heard - (*sent + trip / 2);
    }
    // Another trip is made only if one as long as the last would be back before the deadline.
    if (comparison.trips < TRIPS_TO_COMPARE_CLOCKS && now() + trip < comparison.deadline) {
        ping();
        return;
    }

    // The moment goes on the other's clock, so it does not matter how long this message takes.
    send({Kind::Start,
          comparison.eventName,
          {{"moment", numberToString(comparison.moment + comparison.offset)}}});
    scheduleSynchronizedEvent(comparison.eventName, comparison.moment);
    // Comes last, because `comparison` refers to what is inside this optional.
    _comparison.reset();
}

void PeerChannel::sendUpdate(const std::string& name) {
    Series& series = _series.at(name);
    // A count of 0 is never decremented, so that series has no end. A count of 3 leaves 2, 1 and
    // 0, which makes the third beat the last.
    const bool isLast = series.left > 0 && --series.left == 0;
    if (isLast) {
        series.beat.stop();
    }

    ChannelEvent notice(ChannelEvent::WILL_BE_UPDATED, name);
    dispatchEvent(notice);
    send({Kind::Update, notice.name, notice.data});
    if (isLast) {
        dispatchEvent(ChannelEvent(ChannelEvent::UPDATES_STOPPED, notice.name));
    }
}

void PeerChannel::scheduleSynchronizedEvent(const std::string& name, double moment) {
    constexpr double AT_ONCE = 0.001;
    // The timer would repeat, so its function stops it on the first beat. A moment already past
    // still gives a small positive period. The notice copies the name before the stop, since the
    // name belongs to the function that the timer holds.
    _synchronizedEvent.start(std::max(moment - now(), AT_ONCE), [this, name] {
        ChannelEvent notice(ChannelEvent::SYNCHRONIZED_EVENT_STARTED, name);
        _synchronizedEvent.stop();
        dispatchEvent(notice);
    });
}

} // namespace rampiro
