#pragma once

#include "platform/display/Sprite.hpp"

namespace rampiro {

/// Other places for a symbol's parts, drawn in its optional group `arrangements` (docs/layouts.md). Applying
/// one gives each part the position and scale of its namesake there, and puts all others back.
class Arrangements {
public:
    explicit Arrangements(Sprite& owner) : _owner(owner) {}

    /// A name that the layout lacks leaves every part where the symbol draws it.
    void apply(std::string_view name);

private:
    void follow(Sprite& container, const Sprite& guides);

    Sprite& _owner;
    std::vector<std::pair<DisplayObject*, Matrix>> _moved;
};

} // namespace rampiro
