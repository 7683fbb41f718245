#pragma once

#include "platform/host/Http.hpp"

#include <filesystem>
#include <string_view>

namespace rampiro::native {

/// The folder of the running program, which holds assets/ too.
const std::filesystem::path& gameFolder();

/// The file at a relative address, whose query is ignored. Throws std::runtime_error when it cannot be read
/// or would lie outside the game's folder.
std::string readGameFile(std::string_view address);

/// Ends a transfer from a relative address, at once.
void serveGameFile(const HttpRequest& request, const HttpHandlers& handlers);

} // namespace rampiro::native
