#pragma once

#include "randomplay/Dice.hpp"

#include <string>

namespace rampiro::randomplay {

/// What a person or a server might write, from a plain name to markup and broken UTF-8.
std::string oddText(Dice& dice);

/// A text with one thing wrong. JSON and XML mostly keep their form and get an odd value somewhere, so that
/// the damage reaches the code behind the parser.
std::string garbled(std::string text, Dice& dice);

} // namespace rampiro::randomplay
