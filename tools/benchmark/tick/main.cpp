// Times the race tick with four people racing for an hour, slides and crashes included. It fails when the
// median of the first or of the last minute is over the budget.

#include "race/RaceRig.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace rampiro;

constexpr double BUDGET_MICROSECONDS = 10;
constexpr int TICKS_A_MINUTE = 60 * SlotCarsRaceManager::frameRate;
constexpr int MINUTES = 60;

using Clock = std::chrono::steady_clock;

double medianOf(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// Each presses for a little longer than the one before, so that they meet.
void moveFingers(int tick) {
    for (const PlayerSlot& player : Vars::players) {
        race::RaceRig::setThrottle(player.id, tick % 30 < 15 + player.id);
    }
}

} // namespace

int main() {
    headless::HeadlessHost host;
    host.loadLibrary();
    race::RaceRig rig(host, host.library().text("Track14Configuration").value());
    rig.prepare(std::numeric_limits<int>::max(), {{1}, {2}, {3}, {4}});
    rig.countDown();

    // The tick is the one listener between these two.
    Clock::time_point start;
    std::vector<double> ticks;
    rig.manager().addEventListener(Event::ENTER_FRAME, [&] { start = Clock::now(); }, {.priority = 1});
    rig.manager().addEventListener(
        Event::ENTER_FRAME,
        [&] { ticks.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count()); },
        {.priority = -1});

    for (int tick = 0; tick < MINUTES * TICKS_A_MINUTE; ++tick) {
        moveFingers(tick);
        host.runFrames(1);
    }

    const double first = medianOf({ticks.begin(), ticks.begin() + TICKS_A_MINUTE});
    const double last = medianOf({ticks.end() - TICKS_A_MINUTE, ticks.end()});
    std::printf("Race tick, four cars: median %.2f us in the first minute, %.2f us after an hour and %d laps "
                "(budget %.0f us)\n",
                first, last, rig.snapshot(1).lap, BUDGET_MICROSECONDS);
    return std::max(first, last) <= BUDGET_MICROSECONDS ? EXIT_SUCCESS : EXIT_FAILURE;
}
