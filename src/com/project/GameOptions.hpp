#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rampiro {

enum class Edition { AndroidTablet, IosTablet, IosPhone, TabletosTablet, WebTablet, WebPhone, Messenger };

/// Reads the names of the command line, such as "android-tablet". The web page's editions have none.
std::optional<Edition> editionNamed(std::string_view name);

/// What the one who starts the game decides. Addresses end without a slash.
struct GameOptions {
    Edition edition = Edition::AndroidTablet;
    bool debugReadouts = false;

    std::string serverUrl = "http://server.rampiro.example";
    std::string gamePageUrl = "https://www.rampiro.example";
    std::string studioUrl = "https://www.brixo.example";
    std::string studioTwitterUrl = "https://twitter.brixo.example";
    std::string studioFacebookUrl = "https://facebook.brixo.example";
    std::string developerMail = "developer@brixo.example";

    /// Those of this run; the defaults until installGame().
    static GameOptions& current();
};

} // namespace rampiro
