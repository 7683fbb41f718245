/*
 * Answers the hardware keys and the application's moves to and from the background, according to
 * the screen in Vars::sectionNow. A key that leads back dispatches the same event as the back
 * button, which the root's own stage listener then turns into a move.
 */
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Home.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"

namespace rampiro {

void Main::_manageStageEvents() {
    constexpr int KEY_PRIORITY = 1000;
    if (Vars::OS == "android" || Vars::localBrixoTesting) {
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &Main::keyDownHandler},
                                 {.useCapture = true, .priority = KEY_PRIORITY});
    }
    stage().addEventListener(Event::ACTIVATE, {this, &Main::stage_activateHandler});
    stage().addEventListener(Event::DEACTIVATE, {this, &Main::stage_deactivateHandler});
}

void Main::keyDownHandler(KeyboardEvent& event) {
    // Applies to each key, handled or not: Android's own answer to the back key would leave the
    // application.
    event.preventDefault();
    event.stopImmediatePropagation();
    switch (event.key) {
    case HardwareKey::Menu: pressMenuKey(); break;
    case HardwareKey::Back: pressBackKey(); break;
    case HardwareKey::Search: pressSearchKey(); break;
    }
}

void Main::pressMenuKey() {
    if (Vars::sectionNow == address::HOME) {
        TL_mainContainer->child<Home>("home").TL_settingsButton_firedHandler();
    } else if (Vars::sectionNow == address::RESULT) {
        dispatchEvent(ProjectEvent::back());
    }
}

void Main::pressBackKey() {
    if (Vars::sectionNow == address::HOME) {
        Runtime::current().host().system.exit(0);
        return;
    }
    if (Vars::sectionNow == address::PLAY_GAME) {
        // The first press during a race pauses it; the second finds it paused, closes it and goes
        // back. closeRace comes before the event, while PLAY_GAME is still the current section.
        if (!TL_slotCarsRaceManager->paused) {
            TL_playGame->pauseButton_firedHandler();
            return;
        }
        TL_slotCarsRaceManager->closeRace();
    }
    dispatchEvent(ProjectEvent::back());
}

void Main::pressSearchKey() {
    if (Vars::sectionNow == address::SELECT_GHOST) {
        const Sprite& panel = TL_mainContainer->child<Sprite>("highscore").child<Sprite>("selectGhostPanel");
        stage().setFocus(&panel.child<TextField>("playerNameText"));
    }
}

void Main::stage_activateHandler() {
    // firstTimeMenuMusic holds the music back until the splash has had its turn.
    if (!Vars::firstTimeMenuMusic && Vars::musicEnabled && Vars::sectionNow != address::PLAY_GAME) {
        _playMenuMusic();
    }
}

void Main::stage_deactivateHandler() {
    if (Vars::sectionNow == address::PLAY_GAME) {
        // Null in an edition with a race screen of its own; the sounds are stopped there all the
        // same.
        if (TL_playGame != nullptr) {
            TL_playGame->pauseButton_firedHandler();
        }
        stopCarSounds();
        stopMusic();
    }
    stopMenuMusic();
}

} // namespace rampiro
