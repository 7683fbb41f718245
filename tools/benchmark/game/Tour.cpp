/*
 * Plays whole races at speed and times one step of each, from the tap that chooses a track to that
 * track's first frame. Each round chooses and times, then races and waits until the server has
 * taken the records, then goes home, where the next round has to begin. A track that does not
 * open, or a race that the server does not take, ends the tour with an exception.
 */
#include "benchmark/game/Tour.hpp"

#include "benchmark/game/Measures.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"

namespace rampiro::benchmark {

namespace {

constexpr double UNTIL_START_CALL = 3000;

double timeChoice(WindowedGame& game, int trackId) {
    Robot& robot = game.robot();
    robot.chooseMode(GameMode::SinglePlayer);
    game.runFrame();
    robot.ahead();
    robot.touchTrack(trackId);
    game.runFrame();

    // waitUntil() sets the hurry aside, so this span is real time.
    const Clock::time_point start = Clock::now();
    game.tap(robot.part("aheadButton"));
    game.waitUntil([] { return Vars::sectionNow == address::PLAY_GAME; });
    game.runFrame();
    if (Vars::sectionNow != address::PLAY_GAME || Vars::trackId != trackId) {
        throw std::runtime_error("track " + std::to_string(trackId) + " did not open");
    }
    return millisecondsSince(start);
}

/// The server runs by the real clock, so the hurry stops for each of its replies.
void raceAndReport(WindowedGame& game) {
    const auto isOpened = [] { return !ReplayManager::getGameDatas().back().token.empty(); };
    // The record of a car that was knocked off is never closed.
    const auto isTaken = [] {
        return std::ranges::all_of(ReplayManager::getGameDatas(),
                                   [](const GameRecord& record) { return record.time == 0; });
    };
    game.advance(UNTIL_START_CALL);
    const bool opened = game.waitUntil(isOpened);
    game.robot().race(Robot::builtInThrottles());
    game.runFrame();
    // If the opening was not answered in time, the second wait is skipped.
    if (!opened || !game.waitUntil(isTaken)) {
        throw std::runtime_error("the server did not take a race");
    }
}

} // namespace

std::vector<double> tourTracks(WindowedGame& game, int races) {
    std::vector<double> choices;
    game.setHurry(true);
    for (int race = 0; race < races; ++race) {
        // Ids start at 1: with five tracks, race 4 takes track 5 and race 5 takes track 1 again.
        choices.push_back(timeChoice(game, race % Vars::numberOfTracks + 1));
        raceAndReport(game);
        game.goHome();
    }
    game.setHurry(false);
    return choices;
}

} // namespace rampiro::benchmark
