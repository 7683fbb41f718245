#pragma once

#include "framework/core/Value.hpp"

namespace rampiro {

class DisplayObject;

/// A property of a display object that can be read and written by its name.
struct DisplayProperty {
    std::string_view name;
    Value (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, const Value&);

    /// Null when the object has no such property.
    static const DisplayProperty* find(const EventDispatcher* object, std::string_view name);
};

} // namespace rampiro
