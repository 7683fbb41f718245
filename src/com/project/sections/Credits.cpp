/*
 * Binds the buttons of the credits pop-up to addresses taken from GameOptions, each opened in a
 * new window after the press sound.
 */
#include "com/project/sections/Credits.hpp"

#include "com/project/GameOptions.hpp"
#include "com/project/Main.hpp"
#include "framework/net/getURL.hpp"

namespace rampiro {

Credits::Credits(const Placement& placement) : PopUp(placement, address::CREDITS) {
    const GameOptions& options = GameOptions::current();
    link(findChild("siteButton"), options.studioUrl);
    link(findChild("rampiroSiteButton"), options.gamePageUrl);
    link(&child("twitterButton"), options.studioTwitterUrl);
    link(&child("facebookButton"), options.studioFacebookUrl);
}

// A null button is skipped, so findChild can serve for buttons that a layout may lack. The handler
// keeps its own copy of the address.
void Credits::link(DisplayObject* button, const std::string& url) {
    const auto open = [url] {
        Main::root().playPressSound();
        getURL(url, "_blank");
    };
    if (button != nullptr) {
        button->addEventListener(MouseEvent::MOUSE_UP, {this, open});
    }
}

} // namespace rampiro
