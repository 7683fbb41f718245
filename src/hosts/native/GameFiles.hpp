#pragma once

#include "platform/host/Http.hpp"

#include <filesystem>
#include <string_view>

namespace rampiro::native {

/// The folder of the running program, which holds assets/ too.
const std::filesystem::path& gameFolder();

/// The file at a relative address, whose query is ignored. As on a web site, ".." leads no higher than the
/// game's folder. Throws std::runtime_error when the file cannot be read or the address is absolute.
std::string readGameFile(std::string_view address);

/// Ends a transfer from a relative address, at once.
void serveGameFile(const HttpRequest& request, const HttpHandlers& handlers);

} // namespace rampiro::native
