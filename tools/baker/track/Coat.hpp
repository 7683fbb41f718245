#pragma once

#include "baker/track/Diorama.hpp"
#include "baker/track/Material.hpp"

namespace rampiro::baker::track {

/// One material as it is spread over an area: its pattern turned and shifted, its colours tinted. Asked for
/// pixels in reading order, it finds the slopes of the pattern from the neighbours that it has just seen.
class Coat {
public:
    struct Sample {
        Grain grain;
        Vec slope;
    };

    Coat(const Material& material, Turn turn, Vec shift, Color tint)
        : _material(material), _turn(turn), _shift(shift), _tint(tint) {}

    const Material& material() const { return _material; }
    Color tint() const { return _tint; }

    Sample sample(int x, int y, Vec p);
    /// The colour of a dry material, with its bumps lit.
    Color colorAt(int x, int y, Vec p);

private:
    struct Seen {
        int y = -2;
        float bump = 0;
    };

    Grain grainAt(Vec p) const { return _material.pattern(_turn.undo(p) + _shift); }

    const Material& _material;
    Turn _turn;
    Vec _shift;
    Color _tint;
    std::vector<Seen> _lastInColumn = std::vector<Seen>(Diorama::WIDTH);
};

} // namespace rampiro::baker::track
