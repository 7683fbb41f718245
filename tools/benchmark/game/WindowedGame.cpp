/*
 * Runs the desktop host, a server and the robot in one process and turns the game's loop for them.
 * runUntil() goes on until its condition holds or the limit passes on the game's clock.
 * waitUntil() is the same loop with the hurry off, for what needs real time.
 */
#include "benchmark/game/WindowedGame.hpp"

#include "benchmark/game/Measures.hpp"
#include "com/project/Game.hpp"
#include "com/project/Unlocks.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "hosts/native/GameFiles.hpp"

#include <utility>

namespace rampiro::benchmark {

namespace {

constexpr int HURRIED_FRAMES_PER_DRAWING = 100;

void unlockTracks() {
    StoredPlayer& record = Vars::sharedObjectPlayersData.front();
    for (const Unlock& unlock : TRACK_UNLOCKS) {
        // Unlocks at 3, 10 and 5 wins would leave the record at 10.
        record.wins = std::max(record.wins, unlock.wins);
        if (unlock.trackId != 0) {
            record.trackTimes.at(unlock.trackId - 1).fourLaps = unlock.time;
        }
    }
}

} // namespace

// Members are built in the order of their declaration, so the folder is there before the host and
// the server that use it, and outlives them.
WindowedGame::WindowedGame(Size stageSize)
    : _host({.title = "Rampiro", .stageSize = [=](Size) { return stageSize; }, .dataFolder = _data.path()}),
      _server({.dataFolder = _data.path() / "server",
               .mainModule = native::gameFolder() / outermostModulePath(false)}) {
    _robot.start({.serverUrl = _server.url()});
    unlockTracks();
}

bool WindowedGame::runUntil(const Condition& condition, double limitMilliseconds) {
    const double limit = runtime().now() + limitMilliseconds;
    while (!condition() && runtime().now() < limit) {
        if (_hurry) {
            hurryOn();
        } else {
            runFrame();
        }
    }
    // Asked again after the loop, so a condition must bear being asked twice.
    return condition();
}

bool WindowedGame::waitUntil(const Condition& condition, double limitMilliseconds) {
    const bool hurry = std::exchange(_hurry, false);
    const bool reached = runUntil(condition, limitMilliseconds);
    _hurry = hurry;
    return reached;
}

double WindowedGame::runFrame() {
    double awake = 0;
    // A turn may bring no frame, so turns repeat until the count changes.
    for (const long frame = runtime().frameCount(); runtime().frameCount() == frame;) {
        _host.wait();
        const Clock::time_point start = Clock::now();
        _host.work();
        awake += millisecondsSince(start);
    }
    return awake;
}

void WindowedGame::goHome() {
    while (Vars::sectionNow != address::HOME) {
        _robot.back();
    }
}

void WindowedGame::hurryOn() {
    _host.skipWait();
    // Counts 0, 100 and 200 take the full turn, and those between only update.
    if (runtime().frameCount() % HURRIED_FRAMES_PER_DRAWING == 0) {
        _host.work();
    } else {
        runtime().update();
    }
}

} // namespace rampiro::benchmark
