#pragma once

#include "com/project/sections/PopUp.hpp"

namespace rampiro {

/// Who made the game, with links to the addresses of GameOptions.
class Credits : public PopUp {
public:
    explicit Credits(const Placement& placement);

private:
    void link(DisplayObject* button, const std::string& url);
};

} // namespace rampiro
