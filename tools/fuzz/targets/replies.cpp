// The game server's replies, through the screens that ask for them. An input's first line names the errand,
// and the rest answers every request that the errand makes.

#include "com/project/Main.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Address.hpp"
#include "shared/Fuzzing.hpp"
#include "shared/RunningGame.hpp"

namespace rampiro::fuzz {

namespace {

void pickFromCharts(RunningGame& game) {
    Vars::gameMode = GameMode::Challenge;
    game.goTo(address::SELECT_GHOST);
    // The row is tapped only if the reply has left it showing. Otherwise the errand ends at the
    // charts.
    if (DisplayObject& row = game.robot.part("highscore/bestEverTimesPanel/table/playerNameText1");
        row.isShowing()) {
        game.host.tap(row);
        game.goTo(address::GHOST_LOADING);
    }
}

void raceGhost(RunningGame& game) {
    Vars::gameMode = GameMode::Challenge;
    Main::root().dispatchEvent(
        ProjectEvent(ProjectEvent::Ghost{"Ada", 1, "1"}, ProjectEvent::GHOST_SELECTED));
    game.goTo(address::GHOST_LOADING);
    // Whether the race opens depends on the reply, so the section is checked before anything is
    // confirmed or driven.
    if (Vars::sectionNow == address::PLAY_GAME) {
        game.robot.confirmAll();
        for (int second = 0; second < 10; ++second) {
            skip(game.host, 1);
        }
    }
}

void checkName(RunningGame& game) {
    // Counts on from input to input, giving "Ada 1", then "Ada 2", so that no check repeats a name
    // asked about before.
    static int names = 0;
    game.choose(GameMode::SinglePlayer);
    game.host.tap(game.robot.part("playerOptions/player1Panel/playerData/playerNameText"));
    game.host.input().replaceText("Ada " + std::to_string(++names));
    game.host.input().editKey(EditKey::Enter);
}

void reportRace(RunningGame& game) {
    // No car is driven: ReplayManager is told directly of a start and, three seconds later on the
    // game's clock, of a stop. The timer's id is read only after the start.
    ReplayManager::startGame(1);
    skip(game.host, 3);
    game.host.advance(0);
    ReplayManager::stopGame(Vars::player(1).timerId, 1000, "1", false);
}

void showNotices(RunningGame& game) {
    // take() keeps this flag true for the other errands, so it has to be cleared here for a notice
    // to be wanted.
    Vars::remoteAlertRead = false;
    game.goTo(address::HOME);
    game.goTo(address::HOME);
    if (Vars::sectionNow == address::ALERT) {
        game.host.tap(game.robot.part("alert"));
    }
}

// The key is an input's first line, so a new errand needs only its function and an entry here.
const std::map<std::string_view, void (*)(RunningGame&)> ERRANDS{{"charts", pickFromCharts},
                                                                 {"ghost", raceGhost},
                                                                 {"name", checkName},
                                                                 {"record", reportRace},
                                                                 {"notices", showNotices}};

} // namespace

void take(std::string_view input) {
    // Static because the handler below outlives the call that installs it. It reads the body at
    // each request, so filling it before an errand sets all the replies of that errand.
    static std::string body;
    static RunningGame game;
    [[maybe_unused]] static const bool answering = [] {
        game.host.http().respond("", [](headless::Exchange& exchange) { exchange.reply(body); });
        // Assigns and answers true, once, after the game has started.
        return Vars::remoteAlertRead = true;
    }();

    // An unknown errand leaves the game untouched, so there is nothing to bring home.
    if (const auto errand = ERRANDS.find(takeLine(input)); errand != ERRANDS.end()) {
        body = input;
        errand->second(game);
        game.host.advance(0);
        // Set again before going home, so that the notices errand does not leave its flag to the
        // next input.
        Vars::remoteAlertRead = true;
        game.goHome();
    }
}

} // namespace rampiro::fuzz
