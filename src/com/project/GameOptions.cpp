/*
 * Finds an edition by its exact, case-sensitive name, and holds the one set of options that all
 * callers share by reference.
 */
#include "com/project/GameOptions.hpp"

namespace rampiro {

std::optional<Edition> editionNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Edition> NAMES[] = {
        {"android-tablet", Edition::AndroidTablet}, {"ios-tablet", Edition::IosTablet},
        {"ios-phone", Edition::IosPhone},           {"tabletos-tablet", Edition::TabletosTablet},
        {"messenger", Edition::Messenger},
    };
    for (const auto& [known, edition] : NAMES) {
        if (name == known) {
            return edition;
        }
    }
    return std::nullopt;
}

GameOptions& GameOptions::current() {
    // Built on the first call, so the initialisation order of other statics does not matter.
    static GameOptions options;
    return options;
}

} // namespace rampiro
