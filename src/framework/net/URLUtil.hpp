#pragma once

#include "framework/core/StaticOnly.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace rampiro {

struct GetPair {
    std::string name;
    std::string value;

    friend bool operator==(const GetPair&, const GetPair&) = default;
};

using GetPairs = std::vector<GetPair>;

struct SplitUrl {
    std::string base;
    GetPairs pairs;
};

/// Takes an address apart, without unescaping anything.
class URLUtil : public StaticOnly<URLUtil> {
public:
    /// Throws std::invalid_argument when a pair does not have exactly one "=".
    static SplitUrl splitUrl(std::string_view address);
};

} // namespace rampiro
