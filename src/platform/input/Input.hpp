#pragma once

#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"

#include <cstdint>
#include <map>

namespace rampiro {

/// Turns what a host hears into events on the display tree. Points are in stage units.
///
/// The game is made for fingers. The first real finger down is also the pointer; the mouse is the pointer and
/// one finger; a throttle key is a finger at rest in a quarter of the stage, and never the pointer.
class Input {
public:
    /// Lone lies in the bottom-left quarter, which is always the first player's.
    enum class ThrottleKey { BottomLeft, BottomRight, TopLeft, TopRight, Lone };

    explicit Input(Stage& stage) : _stage(stage) {}

    /// `finger` is the host's own name for it.
    void fingerDown(std::int64_t finger, Point point);
    void fingerMove(std::int64_t finger, Point point);
    void fingerUp(std::int64_t finger, Point point);

    /// Lets go of a throttle without pressing anything.
    void fingerCancel(std::int64_t finger);

    void mouseMove(Point point);
    void mouseDown(Point point);
    void mouseUp(Point point);
    void mouseLeave();

    /// Repeats are ignored, and so are presses while a text field has the focus.
    void throttleKeyDown(ThrottleKey key);
    void throttleKeyUp(ThrottleKey key);

    /// While a field is being edited, the back key only closes the keyboard.
    void hardwareKey(HardwareKey key);

    bool isEditingText() const { return _stage.focus() != nullptr; }
    void typeText(std::string_view text);
    void editKey(EditKey key);

    /// For a keyboard that hands over the field's whole text.
    void replaceText(std::string_view text);

    /// Deactivation lifts every finger first.
    void setActive(bool active);

private:
    enum class Source { Finger, Mouse, Key };
    using Contact = std::pair<Source, std::int64_t>;

    struct Touch {
        int id;
        Point point;
    };

    void begin(Contact contact, Point point);
    void end(Contact contact, Point point);
    void cancel(Contact contact);
    void hover(DisplayObject* target);
    void movePointer(Point point);
    void moveFocus(DisplayObject* target, Point point);
    void leaveStage();
    Point restingPoint(ThrottleKey key) const;

    Stage& _stage;
    std::map<Contact, Touch> _touches;
    std::optional<Contact> _pointerContact;
    std::vector<WeakRef<DisplayObject>> _hovered; ///< innermost first
    WeakRef<DisplayObject> _pressed;
    int _lastTouchId = 0;
    bool _active = true;
};

} // namespace rampiro
