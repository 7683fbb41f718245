#pragma once

#include "baker/track/Diorama.hpp"
#include "baker/track/PropModel.hpp"

#include <map>
#include <optional>
#include <tuple>

namespace rampiro::baker::track {

/// One prop at one place.
struct Placement {
    std::string name;
    Vec at;
    float angle = 0; ///< degrees clockwise
    float scale = 1;
    std::string paint; ///< the drawing's currentColor; empty for its own
    Color tint = WHITE;
    std::optional<float> base; ///< the height that it stands on, if not the land's
    float sunk = 0;            ///< 0 to 1: how much it fades into the water; a sunk prop has no height
    bool overRoad =
        false; ///< else it is cut off at the edge of the open road, where cars would drive over it
};

/// Sets props down in a diorama, lit for the way they are turned, and remembers the room that they take.
class PropPainter {
public:
    static constexpr std::string_view FOLDER = "art/scenery";

    PropPainter(Diorama& diorama, const Path& assets);

    /// The drawings in the folder and below it, by name.
    static std::map<std::string, Path> catalogue(const Path& assets);

    void place(const Placement& placement);
    float radiusOf(const Placement& placement);
    /// Keeps scattered props away from a place.
    void reserve(const Box& box);
    bool isTaken(Vec p) const { return Diorama::at(_taken, p) != 0; }

private:
    const PropModel& modelOf(const Placement& placement);
    void dropShadow(const PropModel& model, const Placement& placement, const Box& box);

    Diorama& _diorama;
    std::map<std::string, Path> _files;
    std::map<std::tuple<std::string, std::string, int>, PropModel> _models;
    Plane<char> _taken{Diorama::WIDTH, Diorama::HEIGHT};
};

} // namespace rampiro::baker::track
