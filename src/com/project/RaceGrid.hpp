#pragma once

namespace rampiro {

/// Who races on which rail, in which car and from which recording. All of it lives in Vars.
namespace grid {

/// Draws the rails, gives each racing slot its car, and opens a game record for each person.
void lineUp();

/// Keeps rails, cars and ghosts, and forgets what the last attempt recorded.
void lineUpAgain();

/// Gives a character to each ghost that has no recording. A countdown's start wipes part of it, so this
/// comes after that.
void drawBuiltInDrivers();

} // namespace grid

} // namespace rampiro
