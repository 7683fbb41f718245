/*
 * Plays the other side of a race between two friends over a peer channel. The handlers answer the
 * channel's events much as a proper partner would, while act sends something unprompted whenever
 * it is called. Most answers pass through later, which may drop, repeat or delay them. Every
 * choice is drawn from the shared dice, so one draw more or less changes all that follows for the
 * same seed.
 */
#include "randomplay/FickleFriend.hpp"

#include "com/project/ServerServices.hpp"
#include "platform/core/Strings.hpp"
#include "randomplay/Oddities.hpp"

namespace rampiro::randomplay {

namespace {

constexpr const char* COUNTDOWN = "raceCountdownStart";
constexpr double LONGEST_RACE_SECONDS = 90;

} // namespace

FickleFriend::FickleFriend(Dice& dice)
    : _dice(dice), _friend(dice.among({Friend::Role::Inviter, Friend::Role::Invited})) {
    PeerChannel& channel = _friend.channel;
    channel.addEventListener(ChannelEvent::REQUEST_RECEIVED,
                             {this, &FickleFriend::channel_requestReceivedHandler});
    channel.addEventListener(ChannelEvent::REQUEST_ACCOMPLISHED, {this, &FickleFriend::agree});
    channel.addEventListener(ChannelEvent::DATA_RECEIVED, {this, &FickleFriend::channel_dataReceivedHandler});
    channel.addEventListener(ChannelEvent::SYNCHRONIZED_EVENT_STARTED,
                             {this, &FickleFriend::channel_synchronizedEventHandler});
}

std::string FickleFriend::act() {
    // Whoever has left never comes back.
    if (_dice.oneIn(1000)) {
        _friend.leave();
        return "the friend leaves";
    }
    // Of the turns without a departure, a quarter ask for a race and the rest send text, a third
    // of it garbled.
    if (_dice.oneIn(4)) {
        _friend.ask();
        return "the friend asks for a race";
    }
    const std::string text = _dice.oneIn(3) ? garbled(nonsense(), _dice) : nonsense();
    _friend.sendText(text);
    return "the friend sends " + text;
}

void FickleFriend::channel_requestReceivedHandler() {
    later(1, [this] {
        // Three answers in four accept. agree runs after a refusal too, so a friend who said no
        // may still select a track.
        _friend.answer(_dice.oneIn(4) ? "false" : "true");
        agree();
    });
}

// Each message prompts the next step: a selected track is loaded, a loaded one brings the race id,
// the id brings the start call, and that starts the countdown.
void FickleFriend::channel_dataReceivedHandler(const ChannelEvent& event) {
    const std::string type = event.value("type");
    const bool leads = _friend.channel.isInviter();
    if (type == "trackSelected") {
        sayLater("trackLoaded", event.data, 1);
    } else if (type == "trackLoaded" && leads) {
        // Said at once rather than later, so that it goes out ahead of the race id.
        _friend.say("trackLoaded", event.data);
        sayLater("raceIdCommunication", {{"raceId", "12345"}}, 1);
    } else if (type == "raceIdCommunication") {
        sayLater("raceWillStartCalled", event.data, 1);
    } else if (type == "raceWillStartCalled") {
        later(1, [this] { _friend.channel.startSynchronizedEvent(COUNTDOWN, _dice.among({0, 500, 5000})); });
    } else if (type == "raceEnd" && _dice.oneIn(2)) {
        sayLater("raceEnd", {{"averageSpeed", speed()}}, 1);
    } else if (type == "finishWaitExpired") {
        sayLater("raceEnd", {{"averageSpeed", "0"}}, 1);
    }
}

void FickleFriend::channel_synchronizedEventHandler() {
    _friend.reportSpeed(speed());
    // The speed is drawn now, not when the message leaves, so a repeated message carries the same
    // one.
    sayLater("raceEnd", {{"averageSpeed", speed()}}, LONGEST_RACE_SECONDS);
}

void FickleFriend::agree() {
    // Only the inviter selects the track.
    if (_friend.channel.isInviter()) {
        sayLater("trackSelected", {{"trackId", std::to_string(_dice.between(1, 3))}}, 1);
    }
}

void FickleFriend::sayLater(const std::string& type, const ChannelData& fields, double mostSeconds) {
    // The type and fields are captured by value, because the caller's own are gone when the deed
    // runs.
    later(mostSeconds, [this, type, fields] { _friend.say(type, fields); });
}

void FickleFriend::later(double mostSeconds, const std::function<void()>& deed) {
    constexpr double DAWDLING_SECONDS = 70;
    // One time in eight the count is 0, 1 or 2, so a deed is dropped once in 24 and doubled once
    // in 24.
    for (int times = _dice.oneIn(8) ? _dice.between(0, 2) : 1; times > 0; --times) {
        const double limit = _dice.oneIn(20) ? DAWDLING_SECONDS : mostSeconds;
        // Each repeat draws its own delay, from nothing up to the limit, so answers can overtake
        // one another.
        tweens::delayedCall(*this, _dice.real() * limit, deed);
    }
}

std::string FickleFriend::speed() {
    return _dice.oneIn(8) ? oddText(_dice) : numberToString(_dice.real() * 14);
}

/// Well formed, and most likely out of place.
std::string FickleFriend::nonsense() {
    using Kind = ChannelMessage::Kind;
    // Start has to stay the last kind, or those after it would never be drawn here.
    const Kind kind =
        _dice.oneIn(2) ? Kind::Data : static_cast<Kind>(_dice.between(0, static_cast<int>(Kind::Start)));
    const std::string moment = numberToString(Runtime::current().now() + _dice.between(-5000, 5000));
    // Braces evaluate their items from left to right, which keeps the draws in the same order with
    // every compiler.
    return ChannelMessage{
        kind,
        _dice.among({COUNTDOWN, "askRemoteClientToPlay", "normalAverageSpeedUpdateSeries"}),
        {{"type", _dice.among({"trackSelected", "trackLoaded", "raceIdCommunication", "raceWillStartCalled",
                               "raceEnd", "finishWaitExpired", "closeRace"})},
         {"trackId", std::to_string(_dice.between(0, 4))},
         {"raceId", ServerServices::raceId},
         {"averageSpeed", speed()},
         {"response", _dice.among({"true", "false"})},
         {"moment", moment},
         {"sent", moment},
         {"heard", moment}}}
        .toString();
}

} // namespace rampiro::randomplay
