/*
 * Animates the children that the base constructor has built. The constructor turns the layout's
 * keys into tracks, one for each animated property of a part, and showFrame() sets every track
 * whose part still exists to its value at the current frame. While playing, enterFrame() moves on
 * by one frame.
 */
#include "platform/display/Timeline.hpp"

#include "platform/data/Xml.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr double MOST_FRAMES = 100000;

struct AnimatedProperty {
    std::string_view name;
    void (*set)(DisplayObject&, double);
};

constexpr AnimatedProperty ANIMATED_PROPERTIES[] = {
    {"x", [](DisplayObject& part, double x) { part.setX(x); }},
    {"y", [](DisplayObject& part, double y) { part.setY(y); }},
    {"rotation", [](DisplayObject& part, double degrees) { part.setRotation(degrees); }},
    {"alpha", [](DisplayObject& part, double alpha) { part.setAlpha(alpha); }},
    {"scale",
     [](DisplayObject& part, double scale) {
         part.setScaleX(scale);
         part.setScaleY(scale);
     }},
};

} // namespace

Timeline::Timeline(const Placement& placement) : Sprite(placement) {
    if (placement.contents == nullptr) {
        return;
    }
    // Limited before the cast, so a huge count cannot overflow the int. At least 1 is needed by
    // the remainder in enterFrame() and the clamp in showFrame().
    _totalFrames = static_cast<int>(std::clamp(placement.contents->number("frames", 1), 1.0, MOST_FRAMES));
    if (_totalFrames == 1) {
        return;
    }
    int index = 0;
    for (const Xml& layout : placement.contents->nodes) {
        if (isPart(layout)) {
            // The children were added in the order of these nodes, text and keys left out, so
            // counting the parts finds the child of each.
            readTracks(layout, getChildAt(index++));
        }
    }
    showFrame(1);
    receiveFrames();
}

void Timeline::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void Timeline::gotoAndStop(int frame) {
    showFrame(frame);
    stop();
}

void Timeline::enterFrame() {
    if (_playing) {
        // Wraps after the last frame: of 10 frames, 9 gives 10, and 10 gives 0 + 1 = 1.
        showFrame(_currentFrame % _totalFrames + 1);
    }
    Sprite::enterFrame();
}

// Needs at least one key, and keys in rising order of frame. Outside them the nearest key's value
// holds. Between 0 at frame 1 and 100 at frame 11, frame 6 gives 0 + 100 * 5 / 10 = 50.
double Timeline::Track::valueAt(int frame) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [frame](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    return last.value + (next->value - last.value) * (frame - last.frame) / (next->frame - last.frame);
}

void Timeline::readTracks(const Xml& layout, DisplayObject& part) {
    for (const AnimatedProperty& property : ANIMATED_PROPERTIES) {
        Track track{&part, property.set, {}};
        for (const Xml* key : layout.children("key")) {
            // A key that does not mention the property is passed over, so the value runs on
            // between the keys that do.
            if (key->attribute(property.name)) {
                track.keys.push_back({key->number("frame", 1), key->number(property.name, 0)});
            }
        }
        if (!track.keys.empty()) {
            _tracks.push_back(std::move(track));
        }
    }
}

void Timeline::showFrame(int frame) {
    _currentFrame = std::clamp(frame, 1, _totalFrames);
    for (const Track& track : _tracks) {
        if (DisplayObject* part = track.part.get()) {
            track.set(*part, track.valueAt(_currentFrame));
        }
    }
}

} // namespace rampiro
