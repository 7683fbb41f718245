#pragma once

#include "framework/core/StaticOnly.hpp"

#include <map>
#include <optional>
#include <string>

namespace rampiro {

/// The parameters with which a web page launched the game.
class LaunchVars : public StaticOnly<LaunchVars> {
public:
    using Parameters = std::map<std::string, std::string>;

    /// A name that stands without "=" has no value.
    using Query = std::map<std::string, std::optional<std::string>>;

    static inline std::string mainModuleUrl = "assets/modules/main.rmod";
    static inline Parameters varsUnknown;

    /// Stored over the page's parameters in the developers' test mode.
    static inline Parameters forcedLaunchVars;
    static inline std::optional<Query> queryStringObject;

    static void store(const Parameters& parameters);

    /// The pairs of the page's address, not decoded. None without a page or without a query.
    static const std::optional<Query>& getQueryStringObject(bool refresh = false);
};

} // namespace rampiro
