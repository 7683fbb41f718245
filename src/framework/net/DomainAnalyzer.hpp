#pragma once

#include "framework/core/StaticOnly.hpp"
#include "platform/library/Placement.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace rampiro {

/// Where the game runs: as a program, or in a page that comes from a file, from this machine or from the web.
class DomainAnalyzer : public StaticOnly<DomainAnalyzer> {
public:
    static constexpr std::string_view PLAYER = "player";
    static constexpr std::string_view FILE = "file";
    static constexpr std::string_view LOCALHOST = "localhost";
    static constexpr std::string_view WEB = "web";

    static void detect(const LoaderInfo& loaderInfo);

    /// All three are empty before detect().
    static std::string_view domainType() { return _domainType; }
    static const std::string& playerType() { return _playerType; }
    static const std::string& domain() { return _domain; }

    static bool isWebServer() { return _domainType == LOCALHOST || _domainType == WEB; }
    static bool isLive() { return _domainType == WEB; }
    static bool checkDomains(const std::vector<std::string>& domains);

    /// None before detect(). A web or file value that is empty, 0 or false counts as not given.
    template <typename T>
    static std::optional<T> getBasedOnDomain(T playerValue, T defaultValue, T webValue = {}, T fileValue = {},
                                             bool fileUsesPlayerValue = false) {
        if (_domainType.empty()) {
            return std::nullopt;
        }
        if (_domainType == FILE && fileValue != T{}) {
            return fileValue;
        }
        if (_domainType == PLAYER || (_domainType == FILE && fileUsesPlayerValue)) {
            return playerValue;
        }
        return _domainType == WEB && webValue != T{} ? webValue : defaultValue;
    }

private:
    static inline std::string_view _domainType;
    static inline std::string _playerType;
    static inline std::string _domain;
};

} // namespace rampiro
