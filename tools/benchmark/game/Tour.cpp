#include "benchmark/game/Tour.hpp"

#include "benchmark/game/Measures.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"

namespace rampiro::benchmark {

namespace {

double timeChoice(WindowedGame& game, int trackId) {
    Robot& robot = game.robot();
    robot.chooseMode(GameMode::SinglePlayer);
    game.runFrame();
    robot.ahead();
    robot.touchTrack(trackId);
    game.runFrame();

    const Clock::time_point start = Clock::now();
    game.tap(robot.part("aheadButton"));
    game.waitUntil([] { return Vars::sectionNow == address::PLAY_GAME; });
    game.runFrame();
    if (Vars::sectionNow != address::PLAY_GAME || Vars::trackId != trackId) {
        throw std::runtime_error("track " + std::to_string(trackId) + " did not open");
    }
    return millisecondsSince(start);
}

bool isAllReported() {
    return std::ranges::none_of(ReplayManager::getGameDatas(), [](const GameRecord& record) {
        return record.time != 0 && !record.token.empty();
    });
}

} // namespace

std::vector<double> tourTracks(WindowedGame& game, int races) {
    std::vector<double> choices;
    game.setHurry(true);
    for (int race = 0; race < races; ++race) {
        choices.push_back(timeChoice(game, race % Vars::numberOfTracks + 1));
        game.robot().race(Robot::builtInThrottles());
        game.runFrame();
        if (!game.waitUntil(isAllReported)) {
            throw std::runtime_error("the server did not take a race");
        }
        game.goHome();
    }
    game.setHurry(false);
    return choices;
}

} // namespace rampiro::benchmark
