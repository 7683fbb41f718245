#pragma once

#include "baker/track/Brick.hpp"

#include <string_view>
#include <vector>

namespace rampiro::baker::track {

/// The road of a track, read from the configuration that the engine races on.
class Road {
public:
    static constexpr float LANE_SPACING = 24;
    static constexpr Vec LAP_TEXT_SIZE{150, 30};

    /// Bricks that follow each other on one level.
    using Run = std::vector<const Brick*>;

    /// Throws std::runtime_error when the configuration is not one.
    explicit Road(std::string_view configuration);

    int lanes() const { return _lanes; }
    /// From the left edge to the lane's slot.
    float laneOffset(int lane) const;
    const std::vector<Brick>& bricks() const { return _bricks; }
    /// The centres of the lap texts, one for each lane.
    const std::vector<Vec>& lapTexts() const { return _lapTexts; }

    const Brick& neighbour(const Brick& brick, int steps) const;
    /// In driving order.
    std::vector<Run> runs(Brick::Level level) const;
    /// The shorter way round the lap between two places on the centre line.
    float apart(float from, float to) const;
    /// From the slot nearest to a spot to that spot: positive when the spot is on the slot's right.
    float offSlot(const Brick& brick, const Brick::Spot& spot) const;

private:
    int _lanes = 0;
    float _lapLength = 0;
    std::vector<Brick> _bricks;
    std::vector<Vec> _lapTexts;
};

/// From a point to the nearest brick of a run.
float distanceTo(const Road::Run& run, Vec p);
Box boundsOf(const Road::Run& run);

} // namespace rampiro::baker::track
