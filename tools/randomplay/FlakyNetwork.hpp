#pragma once

#include "hosts/headless/HeadlessHost.hpp"
#include "randomplay/Dice.hpp"

namespace rampiro::randomplay {

/// Answers a host's requests well, badly, late or not at all. Like a real transfer, each one ends within
/// HttpRequest::STALL_SECONDS. Make it after the game has loaded, and keep it as long as the host runs.
class FlakyNetwork {
public:
    FlakyNetwork(headless::HeadlessHost& host, Dice& dice);

    /// For a while the network is mostly good, or mostly bad in one way.
    void changeWeather();

private:
    enum class Fate { Good, Failed, Garbled, Late };

    void answer(headless::Exchange& exchange, Fate fate);

    Dice& _dice;
    Fate _usual = Fate::Good;
};

} // namespace rampiro::randomplay
