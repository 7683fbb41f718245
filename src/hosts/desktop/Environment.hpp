#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rampiro::desktop {

/// From the locale's variables, most preferred first, such as "it-IT". English when they name none.
std::vector<std::string> preferredLanguages();

/// The game's folder among the user's data, by the XDG rules. Throws std::runtime_error when the user has no
/// home.
std::filesystem::path defaultDataFolder();

} // namespace rampiro::desktop
