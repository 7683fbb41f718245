#pragma once

#include "hosts/headless/Exchange.hpp"
#include "randomplay/Dice.hpp"

namespace rampiro::randomplay {

/// What a server in good order might answer. A picture or a module is one of the game's own.
std::string sampleReply(const headless::Exchange& request, Dice& dice);

/// The local stores as earlier runs might have left them, by name.
std::map<std::string, std::string> sampleStores(Dice& dice);

} // namespace rampiro::randomplay
