#pragma once

#include "framework/core/StaticOnly.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace rampiro {

/// What stands in for a placeholder: a text, or a function that gives one.
using Substitute = std::variant<std::string, std::function<std::string()>>;
using Substitutes = std::map<std::string, Substitute, std::less<>>;

/// Texts are UTF-8, and a character is a code point.
class StringUtil : public StaticOnly<StringUtil> {
public:
    static constexpr int MAX_PLACEHOLDERS = 401;

    /// Replaces each "{name}", by nothing when the table lacks the name. Without a table the text stays as
    /// it is. Throws std::invalid_argument for other brackets.
    static std::string substituteSpecialString(std::string_view text, const Substitutes* table,
                                               std::string_view openTag = "{",
                                               std::string_view closeTag = "}");

    static std::string reverse(std::string_view text);

    /// Throws std::invalid_argument for more than one character.
    static int charCounter(std::string_view text, std::string_view character);
};

} // namespace rampiro
