#include "randomplay/Inspector.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "randomplay/Controls.hpp"

#include <algorithm>

namespace rampiro::randomplay {

namespace {

constexpr int STEPS_TO_HOME = 60;
constexpr double MILLISECONDS_A_STEP = 700;

void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

bool isOn(std::string_view address) {
    return Vars::sectionNow == address;
}

bool overlayShows() {
    return Main::root().playGameScreen().readyToStart().isShowing();
}

} // namespace

void Inspector::checkState() const {
    checkScreens();
    checkRace();
    checkMusic();
}

void Inspector::checkScreens() const {
    for (const Section* section : ChildrenUtil::getChildren<Section>(Main::root().mainContainer())) {
        const bool isSeen = section->visible() && section->alpha() > 0;
        require(isSeen == section->ownThisSection(Vars::sectionNow),
                "the screen " + section->name() + (isSeen ? " still shows" : " does not show"));
    }
    const TextField* focus = _host.stage().focus();
    require(focus == nullptr || focus->isShowing(), "the keyboard is up for a hidden field");
}

void Inspector::checkRace() const {
    const SlotCarsRaceManager& race = SlotCarsRaceManager::instance();
    const bool moves =
        !race.paused && (race.raceStatus() == RACE_COUNT_DOWN_START || race.raceStatus() == RACE_RUNNING);
    if (isOn(address::PLAY_GAME)) {
        require(race.raceStatus() != RACE_STOPPED, "the race screen has no race");
        require(!moves || !overlayShows(), "the race goes on under the overlay");
        require(!race.paused || overlayShows(), "the race is paused with no overlay");
    } else {
        require(!moves, "the race goes on behind another screen");
    }
}

void Inspector::checkMusic() const {
    const auto isMusic = [](const std::string& name) {
        return name == "MenuSound" || name.starts_with("RaceMusicSound");
    };
    const auto tunes = std::ranges::count_if(_host.audio().playingNames(), isMusic);
    require(tunes <= (Vars::musicEnabled ? 1 : 0), "too much music is playing");
}

void Inspector::finishRace() {
    Robot::Throttles crawl;
    for (const PlayerSlot& player : Vars::players) {
        // A third player has no car on a track with two rails that was chosen before they joined.
        if (player.active && player.carInstance) {
            crawl[player.id] = "";
        }
        if (player.active && !player.readyToStartConfirmed && overlayShows()) {
            _host.tap(_robot.zoneOf(player.id));
        }
    }
    require(!overlayShows(), "the overlay stays although everybody has touched it");

    Robot::Throttles throttles = Robot::builtInThrottles();
    throttles.merge(crawl);
    _robot.drive(throttles);
    require(_host.runUntil([] { return !isOn(address::PLAY_GAME); }), "the race does not end");
}

void Inspector::goHome() {
    for (int step = 0; step < STEPS_TO_HOME && !isOn(address::HOME); ++step) {
        tapAny({"closeButton", "endRaceButton", "backButton", "pauseButton"});
        _host.advance(MILLISECONDS_A_STEP);
        checkState();
    }
    require(isOn(address::HOME), "there is no way out");
    const auto isOpen = [this] { return pointOn(_robot.part("home/singlePlayerButton")).has_value(); };
    require(_host.runUntil(isOpen), "the home screen is covered");
}

bool Inspector::tapAny(std::initializer_list<std::string_view> names) {
    const std::vector<DisplayObject*> objects = visibleObjects(_host.stage());
    for (const std::string_view name : names) {
        for (DisplayObject* object : objects) {
            if (const auto point = object->name() == name ? pointOn(*object) : std::nullopt) {
                _host.tap(*point);
                return true;
            }
        }
    }
    return false;
}

} // namespace rampiro::randomplay
