/*
 * Turns dice rolls into input for the headless host and returns words that tell what was done. The
 * pointer deeds first choose an aim, which is a point together with its description, and then send
 * it through the host. Fingers and the mouse button that stay down are remembered between calls,
 * so that a later deed can move, lift or cancel what an earlier one pressed. Whoever needs nothing
 * held down calls letGo() first.
 */
#include "randomplay/Hands.hpp"

#include "platform/core/Strings.hpp"
#include "randomplay/Controls.hpp"
#include "randomplay/Oddities.hpp"

namespace rampiro::randomplay {

namespace {

constexpr int FINGERS = 5;
constexpr double BEYOND_THE_EDGE = 20;

} // namespace

std::string Hands::tapControl() {
    return tap(aim(true));
}

std::string Hands::tapAnything() {
    return tap(aim(false));
}

std::string Hands::tapAhead() {
    // When none of these names offers a point, a random control is tapped instead.
    const auto point =
        pointOnAny(_host.stage(), {"aheadButton", "Sì", "startHotSpot", "registerButton", "playButton"});
    return point ? tap(aimAt(*point)) : tapControl();
}

std::string Hands::useFinger() {
    // Mostly one that is down: while any is, the menus hear no other.
    const int finger =
        _fingers.empty() || _dice.oneIn(3) ? _dice.between(1, FINGERS) : _dice.among(_fingers).first;
    const std::string name = "finger " + std::to_string(finger);
    const auto down = _fingers.find(finger);
    // Half the time a finger that is down keeps to its last point, so that its release lands on
    // the spot where it pressed.
    const Aim target = down != _fingers.end() && _dice.oneIn(2) ? aimAt(down->second) : aim(_dice.oneIn(2));
    if (down == _fingers.end()) {
        _fingers[finger] = target.point;
        _host.input().fingerDown(finger, target.point);
        return name + " down " + target.words;
    }
    // Of the deeds done with a finger that is down, 25 in 100 drag it, 3/4 x 1/5 or 15 in 100
    // cancel it, and the other 60 lift it.
    if (_dice.oneIn(4)) {
        down->second = target.point;
        _host.input().fingerMove(finger, target.point);
        return name + " dragged " + target.words;
    }
    // Both endings below leave the finger up, so it is forgotten first; the same number then
    // starts a new touch.
    _fingers.erase(down);
    if (_dice.oneIn(5)) {
        _host.input().fingerCancel(finger);
        return name + " cancelled";
    }
    _host.input().fingerUp(finger, target.point);
    return name + " up " + target.words;
}

std::string Hands::useMouse() {
    if (_dice.oneIn(6)) {
        _host.input().mouseLeave();
        return "mouse off the window";
    }
    const Aim target = _mouseIsDown && _dice.oneIn(2) ? aimAt(_host.stage().pointer()) : aim(_dice.oneIn(2));
    _host.input().mouseMove(target.point);
    // The exchange clears the flag and yields its old value, so a button that was down is let up
    // here and a later call can press it again.
    if (std::exchange(_mouseIsDown, false)) {
        _host.input().mouseUp(target.point);
        return "mouse up " + target.words;
    }
    if (_dice.oneIn(2)) {
        return "mouse over " + target.words;
    }
    _mouseIsDown = true;
    _host.input().mouseDown(target.point);
    return "mouse down " + target.words;
}

std::string Hands::useThrottleKey() {
    // Keys left down here stay so until the same key is rolled again or letGo() raises the whole
    // range.
    const int number = _dice.between(0, static_cast<int>(Input::ThrottleKey::Lone));
    const auto key = static_cast<Input::ThrottleKey>(number);
    const bool staysDown = _dice.oneIn(2);
    _host.input().throttleKeyDown(key);
    if (!staysDown) {
        _host.input().throttleKeyUp(key);
    }
    return "throttle key " + std::to_string(number) + (staysDown ? " down" : " down and up");
}

std::string Hands::pressHardwareKey() {
    using Named = std::pair<HardwareKey, const char*>;
    const auto [key, name] = _dice.among<Named>({{HardwareKey::Back, "back key"},
                                                 {HardwareKey::Menu, "menu key"},
                                                 {HardwareKey::Search, "search key"}});
    _host.input().hardwareKey(key);
    return name;
}

std::string Hands::type() {
    if (_dice.oneIn(3)) {
        const int key = _dice.between(0, static_cast<int>(EditKey::Enter));
        _host.input().editKey(static_cast<EditKey>(key));
        return "editing key " + std::to_string(key);
    }
    const std::string text = oddText(_dice);
    if (_dice.oneIn(3)) {
        _host.input().replaceText(text);
        return "replace the text by " + text;
    }
    _host.input().typeText(text);
    return "type " + text;
}

std::string Hands::fillForm() {
    for (DisplayObject* object : visibleObjects(_host.stage())) {
        if (auto* field = dynamic_cast<TextField*>(object);
            field != nullptr && field->isInput() && pointOn(*field)) {
            // The input calls name no field, so the focus has to be on this one before the text is
            // sent.
            _host.stage().setFocus(field);
            _host.input().replaceText(oddText(_dice));
            _host.input().editKey(EditKey::Enter);
        }
    }
    return "fill in every field";
}

std::string Hands::switchAway() {
    const int milliseconds = _dice.among({0, 50, 3000});
    _host.input().setActive(false);
    // With 0 the game is told that it is inactive and active again with no time between.
    _host.advance(milliseconds);
    _host.input().setActive(true);
    return "away for " + std::to_string(milliseconds) + " ms";
}

std::string Hands::turnDevice() {
    const auto orientation =
        static_cast<Orientation>(_dice.between(0, static_cast<int>(Orientation::Unknown)));
    _host.stage().turnDevice(orientation);
    _host.stage().resize(_host.stage().size());
    return "turn the device to " + std::string(toString(orientation));
}

void Hands::letGo() {
    // The map is emptied before the first cancel, and the loop walks the old contents.
    for (const auto& [finger, point] : std::exchange(_fingers, {})) {
        _host.input().fingerCancel(finger);
    }
    if (std::exchange(_mouseIsDown, false)) {
        // The button goes up outside the top left corner of the stage, not over the control it may
        // have pressed.
        _host.input().mouseUp({-BEYOND_THE_EDGE, -BEYOND_THE_EDGE});
    }
    // Nothing records which keys are down, so the range from 0 to Lone is raised whole.
    for (int key = 0; key <= static_cast<int>(Input::ThrottleKey::Lone); ++key) {
        _host.input().throttleKeyUp(static_cast<Input::ThrottleKey>(key));
    }
}

Hands::Aim Hands::aim(bool atControl) {
    std::vector<DisplayObject*> objects = visibleObjects(_host.stage());
    if (atControl) {
        std::erase_if(objects, [](const DisplayObject* object) { return !isControl(*object); });
    }
    const Size stage = _host.stage().size();
    // On a stage 800 wide the wider area runs from -20 to 820. It serves when no object is left,
    // so that among() is not given an empty list, and one time in three when the aim need not be a
    // control.
    const Rectangle area =
        objects.empty() || (!atControl && _dice.oneIn(3))
            ? Rectangle{-BEYOND_THE_EDGE, -BEYOND_THE_EDGE, stage.width + 2 * BEYOND_THE_EDGE,
                        stage.height + 2 * BEYOND_THE_EDGE}
            : _dice.among(objects)->stageBounds();
    return aimAt(
        {std::round(area.x + area.width * _dice.real()), std::round(area.y + area.height * _dice.real())});
}

// The words are made before the input is sent, so they name what lay under the point before the
// deed could change the screen.
Hands::Aim Hands::aimAt(Point point) const {
    return {point, "at " + numberToString(point.x) + ", " + numberToString(point.y) + " on " +
                       pathOf(_host.stage().targetAt(point))};
}

std::string Hands::tap(const Aim& aim) {
    const bool twice = _dice.oneIn(10);
    _host.tap(aim.point);
    if (twice) {
        _host.tap(aim.point);
    }
    return (twice ? "double tap " : "tap ") + aim.words;
}

} // namespace rampiro::randomplay
