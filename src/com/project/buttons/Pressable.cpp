/*
 * Hides the `over` part at the start and lets roll-over and roll-out switch it, through listeners
 * that hold a reference to that part.
 */
#include "com/project/buttons/Pressable.hpp"

#include "platform/events/InputEvents.hpp"

namespace rampiro {

Pressable::Pressable(const Placement& placement) : Sprite(placement) {
    setMouseChildren(false);
    setButtonMode(true);

    DisplayObject& over = child("over");
    over.setVisible(false);
    addEventListener(MouseEvent::ROLL_OVER, {&over, [&over] { over.setVisible(true); }});
    addEventListener(MouseEvent::ROLL_OUT, {&over, [&over] { over.setVisible(false); }});
}

} // namespace rampiro
