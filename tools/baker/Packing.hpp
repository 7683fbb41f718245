#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// Throws a std::runtime_error that lists what would go wrong in the game: two assets of one name, a layout
/// that is not well-formed, or one whose `source` names no picture that its module can reach.
void checkAssets(const BakedAssets& assets);

/// Writes the five modules to `output/modules`. Those that have not changed keep their dates.
void writeModules(const BakedAssets& assets, const Path& output);

/// Copies the game's typeface from the folder of its package to `output/fonts`.
void copyFonts(const Path& fonts, const Path& output);

Path moduleFile(const Path& output, const std::string& module);

} // namespace rampiro::baker
