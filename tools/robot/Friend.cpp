/*
 * Stands in for the other player by joining two in-memory links, one on the game's shared
 * PeerChannel and one on a channel of its own. Listeners on its own channel store what arrives,
 * and fill in the speed whenever an update is about to go out.
 */
#include "robot/Friend.hpp"

namespace rampiro {

Friend::Friend(Role role) {
    if (role == Role::Inviter) {
        _link.invite(_gamesLink);
    } else {
        _gamesLink.invite(_link);
    }
    PeerChannel::instance().attach(_gamesLink);
    channel.attach(_link);
    channel.init();

    // The listeners hold this pointer, so a Friend must stay where it was made.
    channel.addEventListener(ChannelEvent::DATA_RECEIVED,
                             [this](const ChannelEvent& event) { _messages.push_back(event.data); });
    channel.addEventListener(ChannelEvent::REQUEST_ACCOMPLISHED, [this](const ChannelEvent& event) {
        answers.push_back(event.value("response"));
    });
    channel.addEventListener(ChannelEvent::WILL_BE_UPDATED,
                             [this](ChannelEvent& event) { event.data["averageSpeed"] = _averageSpeed; });
}

void Friend::say(std::string type, ChannelData fields) {
    // Overrides any "type" already among the fields.
    fields["type"] = std::move(type);
    channel.sendData(std::move(fields));
}

void Friend::reportSpeed(std::string averageSpeed) {
    constexpr double PERIOD = 500;
    // Set before the updates start, so that the first one already carries it. A later call changes
    // what the listener puts in from then on.
    _averageSpeed = std::move(averageSpeed);
    channel.startUpdates("normalAverageSpeedUpdateSeries", PERIOD, 0);
}

std::vector<ChannelData> Friend::heard(std::string_view type) const {
    std::vector<ChannelData> messages = _messages;
    std::erase_if(messages, [type](const ChannelData& message) { return message.at("type") != type; });
    return messages;
}

} // namespace rampiro
