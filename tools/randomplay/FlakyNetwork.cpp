/*
 * Draws a fate for each request and answers it with a sample reply, a garbled one, a failure, or a
 * delayed second draw.
 */
#include "randomplay/FlakyNetwork.hpp"

#include "randomplay/Oddities.hpp"
#include "randomplay/Samples.hpp"

namespace rampiro::randomplay {

FlakyNetwork::FlakyNetwork(headless::HeadlessHost& host, Dice& dice) : _dice(dice) {
    host.http().respond("", [this](headless::Exchange& exchange) {
        using enum Fate;
        // About one request in five draws a fate of its own, with Late twice as likely as each
        // other one; the rest follow the weather.
        answer(exchange, _dice.oneIn(5) ? _dice.among({Good, Failed, Garbled, Late, Late}) : _usual);
    });
}

void FlakyNetwork::changeWeather() {
    using enum Fate;
    _usual = _dice.oneIn(2) ? Good : _dice.among({Failed, Garbled, Late});
}

void FlakyNetwork::answer(headless::Exchange& exchange, Fate fate) {
    using enum Fate;
    switch (fate) {
    case Good: exchange.reply(sampleReply(exchange, _dice)); break;
    case Failed: exchange.fail(); break;
    case Garbled: exchange.reply(garbled(sampleReply(exchange, _dice), _dice)); break;
    case Late:
        exchange.hold();
        const double longest = _dice.among({0.3, 2.0, HttpRequest::STALL_SECONDS});
        // This draw leaves out Late, so a held exchange is not held a second time.
        tweens::delayedCall(_dice.real() * longest, [this, &exchange] {
            answer(exchange, _dice.among({Good, Good, Failed, Garbled}));
        });
        break;
    }
}

} // namespace rampiro::randomplay
