/*
 * Turns paths and player ids into touches on the host, and runs frames so that the game can
 * respond. Most taps are followed by a settling pause, and steps with a known goal end in expect,
 * which throws with the current screen's name. A race goes from goToRace through confirmAll and
 * drive to the result, with the throttles keyed by player id. Those can come from the built-in
 * recordings, which can be matched only once the track, the laps and the cars are set.
 */
#include "robot/Robot.hpp"

#include "com/project/Game.hpp"
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "com/project/slot_car_racing/cars/Replays.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

namespace {

constexpr int TRACKS_PER_PAGE = 6;

/// Past the moment for which a new screen ignores touches.
constexpr int SETTLE_FRAMES = 10;

/// Apart from the ids that the host's own taps use.
constexpr int FIRST_FINGER = 100;

} // namespace

headless::HeadlessOptions Robot::hostFor(Edition edition, std::string language, Size screen) {
    headless::HeadlessOptions options;
    options.stageSize = stageSizeFor(edition, screen);
    options.facts.languages = {std::move(language)};
    return options;
}

void Robot::start(const GameOptions& options, bool withLoader) {
    installGame(_host.runtime(), options);
    _host.launch(outermostModulePath(withLoader));
    // The section alone is not enough: while the splash is still a child of the root, the first
    // screen does not count as reached.
    const auto started = [] {
        return !Vars::sectionNow.empty() && Main::root().findChild("splashBrixo") == nullptr;
    };
    expect(_host.waitUntil(started), "the first screen");
    settle();
}

// Walks down from the main container one name at a time: "home/settingsButton" goes to "home" and
// then to its child. Every step but the last must be a Sprite, or the cast throws std::bad_cast.
DisplayObject& Robot::part(std::string_view path) const {
    DisplayObject* found = &Main::root().mainContainer();
    for (const std::string& name : split(path, '/')) {
        found = &dynamic_cast<Sprite&>(*found).child(name);
    }
    return *found;
}

std::string Robot::textOf(std::string_view path) const {
    return dynamic_cast<TextField&>(part(path)).text();
}

void Robot::tap(std::string_view path) {
    _host.tap(part(path));
    settle();
}

void Robot::tap(Point point) {
    _host.tap(point);
    settle();
}

void Robot::type(std::string_view path, std::string_view text) {
    tap(path);
    Input& input = _host.input();
    expect(input.isEditingText(), "the keyboard of " + std::string(path));
    // Backspace deletes what is before the cursor, so the cursor has to be at the end for the
    // whole text to go.
    input.editKey(EditKey::End);
    // The length is taken once and counts bytes. Accented letters in UTF-8 take more than one,
    // which gives more presses than letters but never too few.
    for (std::size_t left = textOf(path).size(); left > 0; --left) {
        input.editKey(EditKey::Backspace);
    }
    input.typeText(text);
    input.editKey(EditKey::Enter);
    settle();
}

void Robot::chooseMode(GameMode mode) {
    tap(mode == GameMode::MultiPlayer ? "home/multiPlayerButton"
        : mode == GameMode::Challenge ? "home/challengeButton"
                                      : "home/singlePlayerButton");
}

void Robot::touchTrack(int trackId) {
    // Goes back to the first page, so that the page count below holds wherever the list was left.
    while (sees("trackOptions/prevPageButton")) {
        tap("trackOptions/prevPageButton");
    }
    // Ids count from 1, with six to a page. Track 8 gives 7 / 6 = 1 page forward and 7 % 6 + 1 =
    // 2, so nameText2; track 6 stays on the first page as nameText6.
    for (int page = 0; page < (trackId - 1) / TRACKS_PER_PAGE; ++page) {
        tap("trackOptions/nextPageButton");
    }
    tap("trackOptions/nameText" + std::to_string((trackId - 1) % TRACKS_PER_PAGE + 1));
}

void Robot::goToRace(int trackId, int players) {
    chooseMode(players == 1 ? GameMode::SinglePlayer : GameMode::MultiPlayer);
    for (int id = 3; id <= 4 && players > 1; ++id) {
        // The button toggles, so it is tapped only when the slot differs from what is wanted. For
        // three players, slot 3 must be on and slot 4 off, whatever they were before.
        if (Vars::player(id).active != (id <= players)) {
            tap("playerOptions/player" + std::to_string(id) + "Panel/enablePlayerButton");
        }
    }
    ahead();
    touchTrack(trackId);
    // The touch may already have left the list; going ahead is needed only if it did not.
    if (Vars::sectionNow == address::TRACK_OPTIONS) {
        ahead();
    }
    expect(Vars::sectionNow == address::PLAY_GAME && Vars::trackId == trackId,
           "track " + std::to_string(trackId));
}

Point Robot::zoneOf(int playerId) const {
    // Player 4 has the right side only in a race of four, and otherwise the left. On a stage of
    // 1000 by 500 with four players, the zones are (20, 350), (980, 350), (20, 150) and (980,
    // 150).
    const bool right = playerId == 2 || (playerId == 4 && Vars::numberOfPlayers() == 4);
    const Size stage = _host.stage().size();
    return {stage.width * (right ? 0.98 : 0.02), stage.height * (playerId <= 2 ? 0.7 : 0.3)};
}

void Robot::confirmAll() {
    for (const PlayerSlot& player : Vars::players) {
        if (player.active) {
            _host.tap(zoneOf(player.id));
        }
    }
    expect(!SlotCarsRaceManager::instance().paused, "the end of the pause");
}

// Reads the current track, laps and cars, so call it once the cars are on their rails. A player
// whose rail has no recording for these laps and this pace gets no entry, and drive then leaves
// that player's throttle alone.
Robot::Throttles Robot::builtInThrottles(std::string_view pace) {
    const auto file = Library::current().text("Track" + std::to_string(Vars::trackId) + "Replays");
    Throttles throttles;
    for (const RecordedRace& race : Replays::parse(file.value_or(""))) {
        for (const PlayerSlot& player : Vars::players) {
            // Rails count from 1 in the file and cars from 0, so rail 1 belongs to carIndex 0.
            const bool onThatRail =
                player.active && player.carInstance && player.carInstance->carIndex == race.rail - 1;
            if (onThatRail && race.laps == Vars::laps && race.pace == pace) {
                throttles[player.id] = expandReplay(race.replay).value();
            }
        }
    }
    return throttles;
}

void Robot::drive(const Throttles& throttles, int frames) {
    const SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    // Each player has a finger id of their own, from 101 on, so that several throttles can be down
    // at once.
    const auto hold = [this](int playerId, bool down) {
        if (down) {
            _host.input().fingerDown(FIRST_FINGER + playerId, zoneOf(playerId));
        } else {
            _host.input().fingerUp(FIRST_FINGER + playerId, zoneOf(playerId));
        }
    };
    for (; frames > 0 && manager.raceStatus() != RaceStatus::RACE_ENDED; --frames) {
        // The race's own count picks the character, not the number of frames run here, so the
        // recording stays in step with the race. With "110" the finger is down in ticks 0 and 1
        // and up in tick 2; from tick 3 on the crawl takes over, which needs the player to have a
        // car.
        const auto tick = static_cast<std::size_t>(manager.framePassedFromStart);
        for (const auto& [playerId, throttle] : throttles) {
            // A race that has been knocked off its recording is finished at a crawl that never slides.
            hold(playerId, tick < throttle.size() ? throttle[tick] == '1'
                                                  : Vars::player(playerId).carInstance->speed() < 4);
        }
        _host.runFrames(1);
    }
    // Lifts every finger, also when the frames ran out first, so that none stays down for later
    // touches.
    for (const auto& entry : throttles) {
        hold(entry.first, false);
    }
}

void Robot::race(const Throttles& throttles) {
    confirmAll();
    drive(throttles);
    // The end of the driving is not yet the result: the game still has to leave the race screen by
    // itself.
    expect(_host.runUntil([] { return Vars::sectionNow != address::PLAY_GAME; }), "the result");
    settle();
}

void Robot::settle() {
    _host.runFrames(SETTLE_FRAMES);
}

void Robot::expect(bool reached, const std::string& what) {
    if (!reached) {
        throw std::runtime_error("[Robot] did not reach " + what + "; the screen is \"" + Vars::sectionNow +
                                 "\"");
    }
}

} // namespace rampiro
