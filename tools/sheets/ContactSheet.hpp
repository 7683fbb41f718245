#pragma once

#include <filesystem>

namespace rampiro::sheets {

/// Puts the PNG pictures of a folder, which are all of one size, into one with their names beneath them.
void writeContactSheet(const std::filesystem::path& folder, const std::filesystem::path& sheet);

} // namespace rampiro::sheets
