/*
 * Drives the real game through a race and measures a minute of it. Touches go through SDL's event
 * queue, following a recorded throttle, while a second slot keeps starting and stopping recorded
 * games in the background. The race has to be running before the measuring starts; afterwards it
 * is finished in a hurry and the game returns home with its usual number of laps.
 */
#include "benchmark/game/RacingMinute.hpp"

#include "benchmark/game/Measures.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"

#include <SDL.h>

#include <cmath>
#include <utility>

namespace rampiro::benchmark {

namespace {

/// It has four rails and a bridge, and its eight laps take over a minute.
constexpr int TRACK = 14;
constexpr int LAPS = 8;
constexpr int TICKS = 60 * Runtime::FRAME_RATE;
constexpr double FRAME_PERIOD = 1000.0 / Runtime::FRAME_RATE;

/// A race is reported before its start and after its finish. This has it happen in the thick of one, over and
/// over, in the name of a ghost's slot.
class RecordTraffic : public Tracked {
public:
    explicit RecordTraffic(const std::string& throttle) : _replay(compactReplay(throttle)) { step(); }

    int reported() const { return _reported; }

private:
    static constexpr int SLOT = 4;
    static constexpr int RACE_TIME = 70'000;
    static constexpr double STEP_SECONDS = 0.5;

    // Moves the slot on by one stage at a time: with no record under its id it starts a game, and
    // once the record has a token but no time it stops that game. Otherwise it waits for the next
    // step.
    void step() {
        const ReplayManager::TimerId id = Vars::player(SLOT).timerId;
        const std::vector<GameRecord> records = ReplayManager::getGameDatas();
        const auto record = std::ranges::find(records, id, &GameRecord::timerId);
        if (record == records.end()) {
            // An id whose record has gone counts as reported. On the first step there may be no id
            // yet, and then nothing is counted.
            _reported += id ? 1 : 0;
            ReplayManager::startGame(SLOT);
        } else if (!record->token.empty() && record->time == 0) {
            ReplayManager::stopGame(id, RACE_TIME, _replay, false);
        }
        tweens::delayedCall(*this, STEP_SECONDS, [this] { step(); });
    }

    std::string _replay;
    int _reported = 0;
};

void queueTouch(bool down) {
    // SDL gives finger positions as shares of the window: near the left edge, 70% of the way down.
    SDL_Event event{.tfinger = {.type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .x = 0.02F, .y = 0.7F}};
    SDL_PushEvent(&event);
}

RacingMinute measure(WindowedGame& game, const std::string& throttle) {
    const SlotCarsRaceManager& race = SlotCarsRaceManager::instance();
    const Car& car = *Vars::player(1).carInstance;
    // Lives only as long as the measuring, so the record traffic is confined to the measured
    // minute.
    const RecordTraffic traffic(throttle);
    RacingMinute minute;
    std::vector<double> frames;
    bool down = false;

    const int firstTick = race.framePassedFromStart;
    const Clock::time_point start = Clock::now();
    while (std::ssize(frames) < TICKS) {
        // The throttle has one character per tick, '1' for pressed. An event is sent only when
        // that differs from the finger's present state.
        const bool touches = down != (throttle.at(race.framePassedFromStart) == '1');
        if (touches) {
            down = !down;
            queueTouch(down);
        }
        const double speed = car.speed();
        frames.push_back(game.runFrame());
        // A car that has been knocked off obeys nobody.
        if (touches && !car.suspendAccelerating) {
            ++minute.touches;
            // A touch is on time if the same frame already changes the speed: higher after a
            // press, lower after a release. An unchanged speed counts as late.
            minute.lateTouches += (down ? car.speed() > speed : car.speed() < speed) ? 0 : 1;
        }
    }
    const double elapsed = millisecondsSince(start);
    // Lifts the finger whatever its state, so that no press is left over for the rest of the race.
    queueTouch(false);

    const int ticks = race.framePassedFromStart - firstTick;
    minute.medianFrame = median(frames);
    minute.longestFrame = std::ranges::max(frames);
    minute.ticksPerSecond = ticks * 1000 / elapsed;
    // Frames that fit into the elapsed time, less the ticks that happened: time for 2103 frames
    // and 2100 ticks gives 3.
    minute.lostFrames = static_cast<int>(std::lround(elapsed / FRAME_PERIOD)) - ticks;
    minute.recordsReported = traffic.reported();
    return minute;
}

} // namespace

RacingMinute raceForAMinute(WindowedGame& game) {
    Robot& robot = game.robot();
    // Must be set before the race is entered; the old value is put back at the end.
    const int usualLaps = std::exchange(Vars::laps, LAPS);
    robot.goToRace(TRACK);
    const std::string throttle = Robot::builtInThrottles().at(1);
    robot.confirmAll();
    // Ticks stay at 0 until the start, and measuring then would count the wait as lost frames.
    game.runUntil([] { return SlotCarsRaceManager::instance().framePassedFromStart > 0; });

    const RacingMinute minute = measure(game, throttle);

    game.setHurry(true);
    // The robot takes over the same throttle, since the race must reach its result before going
    // home.
    robot.drive({{1, throttle}});
    game.runUntil([] { return Vars::sectionNow == address::RESULT; });
    game.goHome();
    game.setHurry(false);
    Vars::laps = usualLaps;
    return minute;
}

} // namespace rampiro::benchmark
