#pragma once

namespace rampiro {

/// Why the race screen's overlay is up. In the result mode nobody is asked to confirm.
enum class OverlayMode { ReadyToStart, Pause, Result };

} // namespace rampiro
