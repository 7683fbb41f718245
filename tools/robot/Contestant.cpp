/*
 * Steers the messaging edition through its dialog, its track chooser and its registration form,
 * and drives the first car. Steps that depend on the game's progress go through await, which
 * throws with the dialog's words when its patience runs out. The race is driven by looking at the
 * car before every frame, not from a recording.
 */
#include "robot/Contestant.hpp"

#include "com/project/MessengerMain.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/TrackSelector.hpp"
#include "com/project/slot_car_racing/race/SlideRule.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackController.hpp"

namespace rampiro {

namespace {

constexpr double PATIENCE = 120'000;
// Robot::drive adds the player's id to the same number, so its fingers begin at 101 and never
// clash with this one.
constexpr int FINGER = 100;
constexpr Point THROTTLE{640, 760};

/// A car slides only with the throttle down, so lifting for the one tick in which it would is enough.
bool mayPress(const SlotCarsRaceSnapshot& snapshot) {
    const CurveLimit* limit = curveLimitFor(snapshot.curveRadius);
    // With allowedTicks at 3, a count of 0, 1 or 2 still lets the finger press, and 3 lifts it. A
    // radius without a limit never asks for lifting.
    return limit == nullptr || snapshot.car->slideAllowedFrames < limit->allowedTicks;
}

} // namespace

std::string Contestant::dialog() const {
    if (!MessengerMain::root().waiter().isOpen()) {
        return {};
    }
    if (part("waiter/goodTimePanel").visible()) {
        return textOf("waiter/goodTimePanel/raceTiming");
    }
    return textOf(part("waiter/textText").visible() ? "waiter/textText" : "waiter/titleText");
}

// The label doubles as the name of the button's sprite, which is how the button is both found and
// tapped.
void Contestant::press(std::string_view label) {
    const Waiter& waiter = MessengerMain::root().waiter();
    await(
        [&] {
            return waiter.isOpen() && waiter.visible() && waiter.child<Sprite>("buttons").findChild(label);
        },
        "the button " + std::string(label));
    tap("waiter/buttons/" + std::string(label));
}

void Contestant::chooseTrack(int trackId) {
    // An open dialog must be gone first, as well as the chooser being there.
    await([this] { return sees("playGame/trackSelector") && !sees("waiter"); }, "the track chooser");
    // Taps until the id comes up, with no other end to the loop, so trackId must be one that this
    // button leads to.
    while (TrackSelector::trackId() != trackId) {
        tap("playGame/trackSelector/trackButton2");
    }
    tap("playGame/trackSelector/startHotSpot");
}

void Contestant::register_(const ServerServices::Applicant& applicant) {
    type("registration/nicknameText", applicant.username);
    type("registration/passwordText", applicant.password);
    type("registration/emailText", applicant.email);
    type("registration/nameText", applicant.name);
    type("registration/surnameText", applicant.surname);
    tap("registration/registerButton");
}

// The second press waits for its button, but the typing between them does not wait: the panel has
// to be up by the time the first press has settled.
void Contestant::logIn(std::string_view username, std::string_view password) {
    press("Login");
    type("waiter/loginPanel/nicknameText", username);
    type("waiter/loginPanel/passwordText", password);
    press("Ok");
}

void Contestant::race(double topSpeed, int frames) {
    const SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    await([&] { return manager.raceStatus() == RACE_RUNNING; }, "the start of the race");

    for (; frames > 0 && manager.raceStatus() == RACE_RUNNING; --frames) {
        const TrackModel& model = manager.trackController()->model;
        // The top speed itself still counts as slow enough: with 10 the finger presses at 10 and
        // lifts at 10.5. Both conditions are read afresh for the one frame that follows.
        if (model.firstCar->speed() <= topSpeed && mayPress(*model.snapshotOf(*model.firstCar))) {
            _host.input().fingerDown(FINGER, THROTTLE);
        } else {
            _host.input().fingerUp(FINGER, THROTTLE);
        }
        _host.runFrames(1);
    }
    // The loop can end with the finger down, so the touch is ended here, before anything else is
    // tapped.
    _host.input().fingerCancel(FINGER);
}

void Contestant::await(const headless::DrivenHost::Condition& condition, const std::string& what) {
    if (!_host.waitUntil(condition, PATIENCE)) {
        throw std::runtime_error("[Contestant] did not reach " + what + "; the dialog says \"" + dialog() +
                                 "\"");
    }
}

} // namespace rampiro
