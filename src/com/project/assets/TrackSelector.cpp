/*
 * Lets the inviting player turn through the tracks, each with a picture, a car and a good time.
 * The chosen id is static, so it can be set without an instance; with one, setting it also plays
 * the matching animations. show runs the entrance from frame 2 and hide returns to frame 1, both
 * with a fade.
 */
#include "com/project/assets/TrackSelector.hpp"

#include "com/project/MessengerMain.hpp"
#include "com/project/Vars.hpp"
#include "platform/channel/PeerChannel.hpp"
#include "platform/time/Tweens.hpp"

namespace rampiro {

namespace {

constexpr double CHOOSER_FADE_SECONDS = 0.1;
constexpr double SECONDS_TO_FIRST_TRACK = 1;
constexpr double ENTRANCE_SECONDS = 1.7;

} // namespace

void TrackSelector::setTrackId(int trackId) {
    // Brings ids from below as well as above into 1 to 3: 4 gives (3 % 3 + 3) % 3 + 1 = 1, and 0
    // gives (-1 % 3 + 3) % 3 + 1 = 3. TRACKS is added because a remainder in C++ keeps the sign of
    // the dividend.
    _trackId = ((trackId - 1) % TRACKS + TRACKS) % TRACKS + 1;
    if (instance) {
        // Puts the former track back into its hidden first frame; otherwise two would show at
        // once.
        instance->rewindAnimations();
        instance->animation("car", _trackId).play();
        instance->animation("track", _trackId).play();
    }
}

TrackSelector::TrackSelector(const Placement& placement) : TimelineExtended(placement) {
    _trackId = 1;
    instance = this;
    // The buttons count from the current track: on track 2 this one leads to 3, and the next to 4,
    // which wraps to 1.
    onRelease("trackButton2", [] { setTrackId(trackId() + 1); });
    onRelease("trackButton3", [] { setTrackId(trackId() + 2); });
    onRelease("startHotSpot", [] { MessengerMain::root().playButton_mouseUpHandler(); });

    for (int id = 1; id <= TRACKS; ++id) {
        auto& goodTime = animation("track", id).child<Sprite>("card").child<TextField>("goodTimeText");
        goodTime.setText(Vars::convertRaceTiming(Vars::goodTiming(id).value()));
    }
    rewindAnimations();
    gotoAndStop(1);
    setTotalAlpha(0);
}

void TrackSelector::show() {
    if (!PeerChannel::instance().isInviter()) {
        hide();
        return;
    }
    _trackId = 1;
    rewindAnimations();
    gotoAndPlay(2);
    fadeTo(1);
    tweens::delayedCall(*this, SECONDS_TO_FIRST_TRACK, [this] {
        // A quick player has turned to another by now.
        if (!animation("track", _trackId).isPlaying()) {
            setTrackId(1);
        }
    });
    tweens::delayedCall(*this, ENTRANCE_SECONDS, [this] { stop(); });
}

void TrackSelector::hide() {
    fadeTo(0);
    gotoAndStop(1);
    rewindAnimations();
}

void TrackSelector::onRelease(std::string_view buttonName, const std::function<void()>& action) {
    DisplayObject& button = child(buttonName);
    // A deque grows at its end without moving the dispatchers already in it.
    _buttons.emplace_back(button);
    // The action is captured by copy, because the parameter's reference does not outlive this
    // call.
    button.addEventListener(ButtonEvent::MOUSE_UP, {this, [action] {
                                                        Main::root().playPressSound();
                                                        action();
                                                    }});
}

Timeline& TrackSelector::animation(std::string_view kind, int trackId) const {
    return child<Timeline>(std::string(kind) + std::to_string(trackId));
}

void TrackSelector::rewindAnimations() {
    for (int id = 1; id <= TRACKS; ++id) {
        animation("car", id).gotoAndStop(1);
        animation("track", id).gotoAndStop(1);
    }
}

void TrackSelector::fadeTo(double alpha) {
    // An earlier fade still running would pull the alpha towards its own target.
    tweens::killTweensOf(*this);
    tweens::to(*this, CHOOSER_FADE_SECONDS,
               {tweened(*this, &TrackSelector::totalAlpha, &TrackSelector::setTotalAlpha, alpha)});
}

} // namespace rampiro
