#pragma once

#include <span>
#include <string_view>

namespace rampiro {

/// One text in both languages, in its natural letter case; null where a language has none.
struct LocalizedText {
    std::string_view key;
    const char* english;
    const char* italian;
};

/// The string table, one row a key.
std::span<const LocalizedText> stringLocalized();

} // namespace rampiro
