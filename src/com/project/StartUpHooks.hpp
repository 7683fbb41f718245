#pragma once

#include "framework/core/TopLevel.hpp"

namespace rampiro {

/// What the framework's start-up asks of the game, whichever root runs it.
StartUpHooks gameStartUpHooks();

} // namespace rampiro
