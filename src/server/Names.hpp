#pragma once

#include <string>
#include <string_view>

namespace rampiro::server {

/// The text with its capitals lowered, those of Latin-1 included.
std::string lowerCase(std::string_view text);

/// What two spellings of one name have in common: "Niccolò" and " NICCOLÒ" are the same player.
std::string nameKey(std::string_view name);

} // namespace rampiro::server
