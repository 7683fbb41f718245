#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rampiro {

/// Milliseconds since 1970 of a date as servers write it: "2024-06-30T18:00:00Z", "2024/06/30 18:00",
/// "06/30/2024" or "Sun Jun 30 18:00:00 GMT+0200 2024". Without a zone it is local time.
std::optional<std::int64_t> parseDate(std::string_view text);

} // namespace rampiro
