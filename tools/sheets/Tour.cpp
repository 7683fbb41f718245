/*
 * Plays one game after another by touch, alone and then with two, three and four players, and
 * saves a numbered picture at each stop. The parts run in a fixed order and share one robot, one
 * host and one picture counter. Each part starts on the screen where the last one ended, which is
 * why they finish by going back to a known section. Moving a part or a picture renumbers the files
 * after it.
 */
#include "sheets/Tour.hpp"

#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"

namespace rampiro::sheets {

namespace {

// Four seconds of frames and ten more; at 30 frames a second that would be 130.
constexpr int COUNTDOWN_FRAMES = 4 * Runtime::FRAME_RATE + 10;
constexpr int RACING_FRAMES = 8 * Runtime::FRAME_RATE;

std::string panel(int playerId, std::string_view part) {
    return "playerOptions/player" + std::to_string(playerId) + "Panel/" + std::string(part);
}

/// Built-in races where there are any; a player without one crawls round.
Robot::Throttles throttles(std::string_view pace) {
    // Reads the slots at the time of the call, so it must be called after the players have been
    // chosen. try_emplace leaves a built-in entry alone and adds a default one only for an active
    // player who has none.
    Robot::Throttles all = Robot::builtInThrottles(pace);
    for (const PlayerSlot& slot : Vars::players) {
        if (slot.active) {
            all.try_emplace(slot.id);
        }
    }
    return all;
}

} // namespace

void Tour::run(const GameOptions& options) {
    _robot.start(options);
    // Has to stay first: readNotices loads the file 01-home.png, which is the first picture taken
    // here.
    visitHome();
    chooseAlone();
    raceAlone();
    raceTogether();
    visitCharts();
    chooseOpponent();
    readNotices();
}

void Tour::visitHome() {
    shoot("home");
    shootHeld("home/challengeButton", "home-pressed");
    for (const std::string screen : {"settings", "credits"}) {
        _robot.tap("home/" + screen + "Button");
        shoot(screen);
        // On the phone layout one back button serves both screens; elsewhere each has its own,
        // such as settings/closeButton.
        _robot.tap(Vars::isPhoneLayout() ? "backButton" : screen + "/closeButton");
    }
}

void Tour::chooseAlone() {
    _robot.chooseMode(GameMode::SinglePlayer);
    shoot("player");
    _robot.tap(panel(1, "playerData/carSelector/prevCarButton"));
    shootHeld("backButton", "locked-car");
    // Undoes the step to the previous car, so that the tour goes ahead with the car it began with.
    _robot.tap(panel(1, "playerData/carSelector/nextCarButton"));
    _robot.type(panel(1, "playerData/playerNameText"), "Maria Vittoria");

    _robot.ahead();
    shoot("tracks");
    _robot.touchTrack(8);
    shootHeld("aheadButton", "locked-tracks");
    _robot.touchTrack(3);
    _robot.ahead();
}

void Tour::raceAlone() {
    shoot("ready");
    _robot.confirmAll();
    _host.runFrames(COUNTDOWN_FRAMES);
    shootHeld("playGame/pauseButton", "countdown");
    _robot.drive(throttles("fast"), RACING_FRAMES);
    shoot("race");
    _robot.tap("playGame/pauseButton");
    shoot("pause");
    // Nothing here closes the pause, so race is entered with it still open.
    _robot.race(throttles("fast"));
    shoot("result");
    leaveTo(address::HOME);
}

void Tour::raceTogether() {
    _robot.chooseMode(GameMode::MultiPlayer);
    shoot("two-players");
    _robot.ahead();
    _robot.touchTrack(4);
    _robot.ahead();
    shoot("two-ready");
    _robot.race(throttles("medium"));
    shoot("two-results");
    leaveTo(address::PLAYER_OPTIONS);

    // Panel 4 is tapped before panel 3, so the three-player pictures show a gap between the
    // players.
    _robot.tap(panel(4, "enablePlayerButton"));
    _robot.ahead();
    _robot.touchTrack(13);
    shoot("three-tracks");
    _robot.touchTrack(2);
    _robot.ahead();
    // Only one player confirms, so the picture shows a mixed state; this game is then left without
    // being raced.
    _robot.tap(_robot.zoneOf(2));
    shoot("three-ready");
    leaveRace();
    leaveTo(address::PLAYER_OPTIONS);

    _robot.tap(panel(3, "enablePlayerButton"));
    _robot.tap(panel(1, "playerData/carSelector/prevCarButton"));
    shoot("four-players");
    _robot.tap(panel(1, "playerData/carSelector/nextCarButton"));
    _robot.ahead();
    _robot.touchTrack(1);
    _robot.ahead();
    shoot("four-ready");
    _robot.confirmAll();
    // The countdown has not been run separately here, so its frames are added to the racing ones.
    _robot.drive(throttles("medium"), COUNTDOWN_FRAMES + RACING_FRAMES);
    shoot("four-racing");
    _robot.tap("playGame/pauseButton");
    shoot("four-paused");
    _robot.race(throttles("medium"));
    shoot("four-results");
    leaveTo(address::HOME);
}

void Tour::leaveRace() {
    _robot.tap(Vars::isPhoneLayout() ? "backButton" : "playGame/readyToStart/buttons/endRaceButton");
}

void Tour::leaveTo(std::string_view address) {
    // Goes back no step at all if the section is already open. The address must lie on the way
    // back, as nothing else ends the loop.
    while (Vars::sectionNow != address) {
        _robot.back();
    }
}

void Tour::shoot(std::string_view title) {
    ++_shots;
    const std::string number = (_shots < 10 ? "0" : "") + std::to_string(_shots);
    _host.saveFrame(_folder / (number + "-" + std::string(title) + ".png"));
}

// The finger goes to the middle of the button: at x 100 with a width of 60, it lands on 130. The
// cancel must follow the picture, or the finger would stay down for the next steps.
void Tour::shootHeld(std::string_view button, std::string_view title) {
    constexpr int FINGER = 99;
    const Rectangle bounds = _robot.part(button).stageBounds();
    _host.input().fingerDown(FINGER, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    shoot(title);
    _host.input().fingerCancel(FINGER);
}

} // namespace rampiro::sheets
