#pragma once

#include "randomplay/Dice.hpp"
#include "robot/Friend.hpp"

namespace rampiro::randomplay {

/// The other player of the messaging edition. It keeps to the protocol well enough for races to happen, but
/// dawdles, forgets, repeats itself, and when asked to talks nonsense. Make it before the game starts.
class FickleFriend : public Tracked {
public:
    explicit FickleFriend(Dice& dice);

    /// Does something of its own accord, and says what.
    std::string act();

private:
    void channel_requestReceivedHandler();
    void channel_dataReceivedHandler(const ChannelEvent& event);
    void channel_synchronizedEventHandler();
    void agree();
    void sayLater(const std::string& type, const ChannelData& fields, double mostSeconds);
    void later(double mostSeconds, const std::function<void()>& deed);
    std::string speed();
    std::string nonsense();

    Dice& _dice;
    Friend _friend;
};

} // namespace rampiro::randomplay
