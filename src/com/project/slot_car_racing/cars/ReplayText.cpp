/*
 * Converts a recorded throttle between one character a tick and the compact form with groups. Both
 * directions eat their input from the front, a run or a group at a time, so "1111110" becomes
 * "(1x6)0" and comes back the same.
 */
#include "com/project/slot_car_racing/cars/ReplayText.hpp"

#include <algorithm>

namespace rampiro {
namespace {

// "(1x5)" is as long as the run it stands for; grouping a run of four would make it longer.
constexpr std::size_t SHORTEST_GROUP = 5;

/// 0 for what is not a number; anything negative or too long comes out as more than MAX_REPLAY_TICKS.
std::size_t countOf(std::string_view text) {
    constexpr std::size_t TOO_MANY = MAX_REPLAY_TICKS + 1;

    const bool negative = text.starts_with('-');
    std::size_t count = 0;
    for (const char digit : text.substr(negative ? 1 : 0)) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        // Capping at each digit keeps the product small, so no length of number can overflow.
        count = std::min(count * 10 + static_cast<std::size_t>(digit - '0'), TOO_MANY);
    }
    return negative && count > 0 ? TOO_MANY : count;
}

} // namespace

std::string compactReplay(std::string_view ticks) {
    std::string compact;
    while (!ticks.empty()) {
        // A run that reaches the end gives npos, which min() cuts to what is left.
        const std::size_t run = std::min(ticks.find_first_not_of(ticks.front()), ticks.size());
        if (run < SHORTEST_GROUP) {
            compact += ticks.substr(0, run);
        } else {
            compact += std::string{'(', ticks.front(), 'x'} + std::to_string(run) + ')';
        }
        ticks.remove_prefix(run);
    }
    return compact;
}

std::optional<std::string> expandReplay(std::string_view compact) {
    std::string ticks;
    while (!compact.empty()) {
        if (compact.front() != '(') {
            ticks += compact.front();
            compact.remove_prefix(1);
        } else if (const std::size_t close = compact.find(')'); close != std::string_view::npos) {
            const std::string_view group = compact.substr(1, close - 1);
            // The search starts at 1 because the first character is the one to repeat, whatever it
            // is.
            if (const std::size_t times = group.find('x', 1); times != std::string_view::npos) {
                ticks.append(countOf(group.substr(times + 1)), group.front());
            }
            compact.remove_prefix(close + 1);
        } else {
            break;
        }

        // Checked after each step: as a count is capped too, one group can overshoot the limit
        // only by a bounded amount.
        if (ticks.size() > MAX_REPLAY_TICKS) {
            return std::nullopt;
        }
    }
    return ticks;
}

} // namespace rampiro
