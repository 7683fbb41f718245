/*
 * Compares the game's static state with what the stage shows and the audio plays, and throws at
 * the first disagreement. checkState() runs the shared checks and then the edition's own
 * checkRace(). goHome() lets the game run a second at a time and repeats these checks after each.
 */
#include "randomplay/Inspector.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Section.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "randomplay/Controls.hpp"

#include <algorithm>

namespace rampiro::randomplay {

namespace {

/// Longer than a friend can keep a player waiting.
constexpr int SECONDS_TO_HOME = 400;

} // namespace

void Inspector::checkState() const {
    checkScreens();
    checkMusic();
    require(!raceMoves() || Vars::sectionNow == address::PLAY_GAME, "the race goes on behind another screen");
    checkRace();
}

void Inspector::goHome() {
    // Reaching the home screen is not enough: canSetOut() must hold too. The limit is tested
    // before the tap, so 400 turns of 1000 ms go by before this gives up.
    for (int second = 0; Vars::sectionNow != address::HOME || !canSetOut(); ++second) {
        require(second < SECONDS_TO_HOME, "there is no way out");
        if (const std::optional<Point> exit = pointOnAny(_host.stage(), _exits)) {
            _host.tap(*exit);
        }
        _host.advance(1000);
        checkState();
    }
}

void Inspector::require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

bool Inspector::raceMoves() {
    const SlotCarsRaceManager& race = SlotCarsRaceManager::instance();
    return !race.paused && (race.raceStatus() == RACE_COUNT_DOWN_START || race.raceStatus() == RACE_RUNNING);
}

void Inspector::checkScreens() const {
    for (const Section* section : ChildrenUtil::getChildren<Section>(Main::root().mainContainer())) {
        // Alpha 0 counts as hidden. The comparison works both ways: a screen left over fails as
        // surely as one that is missing.
        const bool isSeen = section->visible() && section->alpha() > 0;
        require(isSeen == section->ownThisSection(Vars::sectionNow),
                "the screen " + section->name() + (isSeen ? " still shows" : " does not show"));
    }
}

void Inspector::checkMusic() const {
    const auto isMusic = [](const std::string& name) {
        return name == "MenuSound" || name.starts_with("RaceMusicSound");
    };
    const auto tunes = std::ranges::count_if(_host.audio().playingNames(), isMusic);
    // Silence passes either way. With music on, a second tune fails; with it off, the first does.
    require(tunes <= (Vars::musicEnabled ? 1 : 0), "too much music is playing");
}

} // namespace rampiro::randomplay
