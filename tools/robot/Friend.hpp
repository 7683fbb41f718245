#pragma once

#include "hosts/headless/MemoryLink.hpp"
#include "platform/channel/PeerChannel.hpp"

namespace rampiro {

/// The other player of the messaging edition, in the same process and without a game. It says only what it is
/// told to, and keeps what it hears. Make it before the game starts.
class Friend {
public:
    enum class Role { Inviter, Invited };

    static constexpr std::string_view INVITATION = "askRemoteClientToPlay";

    explicit Friend(Role role);

    void ask() { channel.request(INVITATION); }
    void answer(std::string response) {
        channel.answerRequest(INVITATION, {{"response", std::move(response)}});
    }
    void say(std::string type, ChannelData fields = {});
    void sendText(const std::string& text) { _link.send(text); }
    void leave() { _link.hangUp(); }
    void vanish() { _link.hangUp(PeerLink::Arrival::Kind::Lost); }

    /// From now on sends this as its average speed, twice a second.
    void reportSpeed(std::string averageSpeed);

    /// The game's messages of a type, the oldest first.
    std::vector<ChannelData> heard(std::string_view type) const;

    PeerChannel channel;
    std::vector<std::string> answers; ///< to its own invitations

private:
    headless::MemoryLink _link;
    headless::MemoryLink _gamesLink;
    std::vector<ChannelData> _messages;
    std::string _averageSpeed;
};

} // namespace rampiro
