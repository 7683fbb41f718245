#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rampiro {

/// Whole numbers are kept as such, so those up to 2^53 and beyond survive exactly.
using Json = nlohmann::json;

/// None when the text is not JSON or is nested absurdly deep.
std::optional<Json> parseJson(std::string_view text);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string writeJson(const Json& value);

// Readers for data from outside, of which nothing can be assumed.

/// The member of that name; null when there is none or `object` is no object.
const Json& member(const Json& object, std::string_view name);

/// A text as it stands, or a number in decimal.
std::optional<std::string> asText(const Json& value);

/// A number, or a text that holds one, cut toward zero; none when it does not fit.
std::optional<std::int64_t> asInt64(const Json& value);
std::optional<int> asInt(const Json& value);

} // namespace rampiro
