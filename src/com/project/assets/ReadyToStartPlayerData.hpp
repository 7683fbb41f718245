#pragma once

#include "com/project/assets/OverlayMode.hpp"
#include "framework/display/SpriteExtended.hpp"

namespace rampiro {

class CarSelector;

/// The card in a player's zone of the race overlay: name, car and what to do.
class ReadyToStartPlayerData : public SpriteExtended {
public:
    /// The room that it is given, whatever it draws.
    static constexpr Size SIZE{424, 246};

    explicit ReadyToStartPlayerData(const Placement& placement);

    int playerId() const;
    void setPlayerId(int playerId);

    /// Fills the card, once it has a player.
    void setData(int numberOfPlayers);
    void setMode(OverlayMode mode);

    double width() const override { return SIZE.width; }
    double height() const override { return SIZE.height; }
    std::string toString() const override { return "[Class ReadyToStartPlayerData] " + name(); }

private:
    CarSelector& _carSelector;
};

} // namespace rampiro
