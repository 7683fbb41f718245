#pragma once

#include "com/project/GameMode.hpp"
#include "com/project/buttons/MultiIOButton.hpp"
#include "platform/geom/Color.hpp"

namespace rampiro {

/// A button of the home screen that sets the game mode and moves ahead. Its caption is two words in two
/// colours.
class ModeButton : public MultiIOButton {
protected:
    struct Word {
        std::string_view key; ///< in the string table
        Color color;
    };

    static constexpr Color ORANGE = 0xFB4000;
    static constexpr Color WHITE = 0xFFFFFF;

    ModeButton(const Placement& placement, GameMode mode, Word first, Word second);

    static bool inItalian();

private:
    void firedHandler();

    GameMode _mode;
};

} // namespace rampiro
