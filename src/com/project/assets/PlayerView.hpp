#pragma once

namespace rampiro {

/// What the player panels show: the choice of name and car before a race, or how the race went.
enum class PlayerView { None, Options, Result };

} // namespace rampiro
