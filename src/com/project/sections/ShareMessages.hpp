#pragma once

#include <string>
#include <string_view>

/// What a player can tell the world about the race just run, composed from Vars in the user's language.
namespace rampiro::share {

std::string twitterMessage();
std::string facebookMessage();

/// The share pages' own escaping, by UTF-16 units: "%E9" below 256 and "%u20AC" from there on.
std::string escape(std::string_view message);

/// The pages that offer to post the messages.
std::string twitterUrl();
std::string facebookUrl();

} // namespace rampiro::share
