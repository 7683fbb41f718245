#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rampiro::baker {

using Path = std::filesystem::path;

/// Throws std::runtime_error, naming the file, when it cannot be read.
std::string readFile(const Path& file);

/// Makes the folder if need be and replaces the file in one step, so another process sees the old or the
/// new content and never a part. A file that already holds these bytes keeps its date.
void writeFile(const Path& file, std::string_view bytes);

/// The files in and below a folder, sorted; with an extension (".svg") only those. A missing folder has none.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

} // namespace rampiro::baker
