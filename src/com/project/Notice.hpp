#pragma once

#include <string>

namespace rampiro {

/// A message from the game server to the player. Whatever it lacks is empty.
struct Notice {
    std::string title; ///< HTML
    std::string text;  ///< HTML
    std::string imageURL;
    std::string link; ///< http or https

    /// The captions of the ahead button, which stays hidden without any.
    std::string firstLineButtonText;
    std::string secondLineButtonText;
};

} // namespace rampiro
