/*
 * Keeps one game running for many inputs, with chance fixed at 0.5, and moves it by events instead
 * of touches. goHome() closes the race and empties the stored texts, so that they do not reach the
 * next input.
 */
#include "shared/RunningGame.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Address.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "shared/Fuzzing.hpp"

namespace rampiro::fuzz {

RunningGame::RunningGame() {
    host.runtime().setRandomSource([] { return 0.5; });
    robot.start();
    robot.goToRace(1);
    goHome();
}

void RunningGame::goTo(std::string_view address) {
    Main::root().dispatchEvent(ProjectEvent::ahead(address));
    host.advance(0);
}

void RunningGame::choose(GameMode mode) {
    // Set before the move, so that the screen opens in this mode.
    Vars::gameMode = mode;
    goTo(address::PLAYER_OPTIONS);
}

void RunningGame::goHome() {
    SlotCarsRaceManager::instance().closeRace();
    host.stores().texts.clear();
    host.stores().textsSetAside.clear();
    goTo(address::HOME);
    skip(host, 1);
    forgetNotes(host);
}

} // namespace rampiro::fuzz
