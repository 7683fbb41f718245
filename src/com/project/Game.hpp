#pragma once

#include "com/project/GameOptions.hpp"
#include "platform/geom/Point.hpp"

namespace rampiro {

class Runtime;

/// The size at which an edition is played on a screen of that shape.
Size stageSizeFor(Edition edition, Size screen);

/// The module that a host launches, relative to the game's own files.
std::string outermostModulePath(bool withLoader);

/// Teaches a runtime the game's classes and the edition's layout. Call it once, before Runtime::launch.
void installGame(Runtime& runtime, GameOptions options);

} // namespace rampiro
