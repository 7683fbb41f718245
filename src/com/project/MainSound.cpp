/*
 * Plays the effects and the music of the menu and the race. Each sound is a cue with its settings,
 * and its volume is scaled by one master factor when it starts. For the music a filled channel
 * member means that a tune is on: starting checks it so that tunes do not pile up, and stopping
 * empties it so that the next start works. Changing section swaps one kind of music for the other.
 */
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "com/project/slot_car_racing/events/SlotCarsEvent.hpp"
#include "framework/utils/Random.hpp"
#include "platform/media/Sound.hpp"

namespace rampiro {

namespace {

// A sound's name together with the settings it is played with.
struct Cue {
    std::string_view sound;
    double offset; ///< milliseconds
    int loops;
    double volume; ///< before the master factor
};

// clang-format off
constexpr Cue RUMBLE        {"Rumble",              1,   1,        1};
// The loop count is so high that in practice the music ends when its channel is stopped.
constexpr Cue MENU_MUSIC    {"MenuSound",           1,   10000000, 0.7};
constexpr Cue COUNTDOWN_BEEP{"TrafficLightSeconds", 0.1, 1,        0.5};
constexpr Cue START_BEEP    {"TrafficLightStart",   0.1, 1,        0.5};
constexpr Cue SLIDE         {"Slide",               0,   1,        0.6};
constexpr Cue PRESS         {"Press",               0,   1,        1};
constexpr Cue SHORT_RUMBLE  {"ShortRumble",         0,   1,        1};
constexpr Cue raceMusicSoundClasses[]{
                            {"RaceMusicSound1",     1,   1000,     1},
                            {"RaceMusicSound2",     1,   1000,     1},
                            {"RaceMusicSound3",     1,   1000,     1},
                            {"RaceMusicSound4",     1,   1000,     1}};
// clang-format on

constexpr int FIRST_BEEP_SECONDS = 3;

std::shared_ptr<SoundChannel> playCue(const Cue& cue) {
    // With a master factor of 0.5 the menu music, at 0.7, plays at 0.35.
    return Sound(std::string(cue.sound)).play({cue.offset, cue.loops, cue.volume * Vars::decreaseSound});
}

// Takes the member itself by reference, because emptying it is what lets the music start again.
void stopChannel(std::shared_ptr<SoundChannel>& channel) {
    if (channel) {
        channel->stop();
        channel.reset();
    }
}

} // namespace

void Main::playPressSound(std::string_view buttonName) {
    if (Vars::soundsEnabled && buttonName != "confirmPlayerButton") {
        playCue(PRESS);
    }
}

void Main::playShortRumble() {
    if (Vars::soundsEnabled) {
        playCue(SHORT_RUMBLE);
    }
}

void Main::enableMusic() {
    Vars::musicEnabled = true;
    _playMenuMusic();
}

void Main::disableMusic() {
    // The flag goes down before the music stops, and from then on the frame handler's calls to
    // _playRaceMusic start nothing.
    Vars::musicEnabled = false;
    stopMusic();
    stopMenuMusic();
}

void Main::enableSounds() {
    Vars::soundsEnabled = true;
}

void Main::disableSounds() {
    // Keeps new effects from starting; one that is already playing runs on.
    Vars::soundsEnabled = false;
}

void Main::stopCarSounds() {
    stopChannel(trafficLightStartSoundChannel);
    stopChannel(trafficLightSecondsSoundChannel);
    stopChannel(slideSoundChannel);
}

void Main::_manageMusic(std::string_view target) {
    // Going to the race ends the menu music. The race music is not started here but by the
    // countdown or the frame handler.
    if (target == address::PLAY_GAME) {
        stopMenuMusic();
        return;
    }
    stopCarSounds();
    stopMusic();
    if (Vars::musicEnabled) {
        _playMenuMusic();
    }
}

void Main::createSounds() {
    // Making a sound lets the host get it ready, so that its first playing is not late.
    for (const std::string_view name :
         {std::string_view("CarSound1"), SLIDE.sound, START_BEEP.sound, COUNTDOWN_BEEP.sound, RUMBLE.sound,
          PRESS.sound, SHORT_RUMBLE.sound}) {
        const Sound sound{std::string(name)};
    }
}

// Does not look at musicEnabled itself, so that is up to the caller: enableMusic has just set it
// and _manageMusic tests it.
void Main::_playMenuMusic() {
    if (!menuSoundChannel) {
        menuSoundChannel = playCue(MENU_MUSIC);
    }
}

void Main::_playRaceMusic() {
    if (Vars::musicEnabled && !raceMusicSoundChannel) {
        // The bounds are the first and last index, 0 and 3 for the four tunes.
        const int pick = Random::extractInteger(0, std::size(raceMusicSoundClasses) - 1);
        raceMusicSoundChannel = playCue(raceMusicSoundClasses[pick]);
    }
}

void Main::stopMenuMusic() {
    stopChannel(menuSoundChannel);
}

void Main::stopMusic() {
    stopChannel(raceMusicSoundChannel);
}

void Main::playRumble() {
    playCue(RUMBLE);
}

void Main::SlotCarsRaceManager_raceStartCountdownHandler(const SlotCarsEvent& event) {
    // A countdown from 5 is silent at 5 and 4, beeps at 3, 2 and 1, and has its own sound at 0.
    if (!Vars::soundsEnabled || event.data.secondsMissing > FIRST_BEEP_SECONDS) {
        return;
    }
    if (event.data.secondsMissing == 0) {
        trafficLightStartSoundChannel = playCue(START_BEEP);
        // With effects off this line is not reached, and the music is left to the frame handler.
        _playRaceMusic();
    } else {
        trafficLightSecondsSoundChannel = playCue(COUNTDOWN_BEEP);
    }
}

void Main::SlotCarsRaceManager_carSlideHandler() {
    if (Vars::soundsEnabled) {
        slideSoundChannel = playCue(SLIDE);
    }
}

} // namespace rampiro
