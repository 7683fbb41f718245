/*
 * Gives callers short functions on top of Logger. Dumps are passed straight on, the caller listing
 * narrows the settings to a single frame of the stack, and the bounds listing writes local
 * geometry next to the global position.
 */
#include "framework/log/log.hpp"

#include "framework/utils/PointUtil.hpp"
#include "platform/core/Strings.hpp"
#include "platform/display/Sprite.hpp"

namespace rampiro {

void logObj(const Value& value, int depth, const Logger::Names& attributes, bool onlyAttributes) {
    Logger::obj(value, depth, attributes, onlyAttributes);
}

void logCaller(CallStackSettings settings) {
    constexpr int THIS_AND_THE_ASKER = 2;
    settings.dontTraceLast += THIS_AND_THE_ASKER;
    settings.traceOnlyLast = 1;
    // Settled here because Logger::functions() reads an unset value as a wish for a heading.
    settings.traceSeparator = settings.traceSeparator.value_or(false);
    Logger::functions(settings);
}

void logBounds(const std::vector<const DisplayObject*>& objects) {
    Point global;
    for (const DisplayObject* object : objects) {
        if (object->parent() != nullptr) {
            // An object's position is in its parent's coordinates, so the parent does the
            // conversion.
            global = PointUtil::toGlobal(*object->parent(), object->position());
        }
        Logger::log(object->x(), object->y(), object->width(), object->height(),
                    "(" + numberToString(object->alpha()) + " " + Value(object->visible()).toString() + " " +
                        Value(object->parent()).toString() + ") global x:" + numberToString(global.x) +
                        " global y:" + numberToString(global.y));
    }
}

} // namespace rampiro
