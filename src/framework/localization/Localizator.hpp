#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/utils/StringUtil.hpp"

#include <optional>

namespace rampiro {

/// Every fixed text of the game, in English and Italian. The language is chosen on first use, from the
/// system's first preferred one. A text may hold run-time variables, written "{name}".
class Localizator : public StaticOnly<Localizator> {
public:
    static constexpr std::string_view EN = "en";
    static constexpr std::string_view IT = "it";
    static constexpr std::string_view openRunTimeVar = "{";
    static constexpr std::string_view closeRunTimeVar = "}";

    /// None when the language has no such text, which is not the same as an empty one.
    static std::optional<std::string> get(std::string_view key);

    /// The text, or the empty one.
    static std::string text(std::string_view key) { return get(key).value_or(""); }

    static std::string mainLanguage();
    static void setMainLanguage(std::string_view code);
    static void detectLanguage();

    /// The value is a text, or a function that is asked at each use.
    static void addRuntimeVar(const std::string& name, Substitute value);
    static std::string longLanguageNameRuntimeVarGetter();
};

} // namespace rampiro
