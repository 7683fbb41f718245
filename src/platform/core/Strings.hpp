#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rampiro {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// These know the accented letters of the Latin alphabets.
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// At most so many characters, never cut in the middle of one.
std::string_view firstCharacters(std::string_view text, std::size_t count);

std::string_view trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

/// A number in the shortest decimal form that reads back as itself: "512", "-64.5", "NaN".
std::string numberToString(double number);

/// The whole text, apart from surrounding white space, as a finite decimal number.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

/// Makes a text safe to stand inside XML or HTML.
std::string escapeMarkup(std::string_view text);

} // namespace rampiro
