#pragma once

#include "platform/display/Sprite.hpp"

#include <array>

namespace rampiro {

class CarSkin;

/// The corners of the race screen, in each of which a player's car shows whose zone it is.
class PlayerCorners {
public:
    /// Adds a picture of every car to the screen, just above its corner areas.
    explicit PlayerCorners(Sprite& screen);

    /// Shows the active players' corners and no others. The area is the visible one, in the screen's
    /// coordinates.
    void show(const Rectangle& area);

private:
    enum Corner : std::size_t { BottomLeft, BottomRight, TopLeft, TopRight, CORNERS };

    void showCorner(Corner corner, int playerId, const Rectangle& area);

    std::array<DisplayObject*, CORNERS> _areas{}; ///< all but the bottom right one are optional
    std::vector<std::shared_ptr<CarSkin>> _cars;  ///< by car id - 1
};

} // namespace rampiro
