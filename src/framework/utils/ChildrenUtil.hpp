#pragma once

#include "framework/core/Class.hpp"
#include "platform/display/Sprite.hpp"

namespace rampiro {

/// Lists, removes and reorders the direct children of a container.
class ChildrenUtil {
public:
    using Child = std::shared_ptr<DisplayObject>;

    /// A child's index or an object; and for a reference also "first", "last", "front" or "back".
    using Place = std::variant<int, Child, std::string>;

    ChildrenUtil() = delete;

    static void removeAll(Sprite& container);

    /// The children of a class and of its subclasses, from the bottom up: `getChildren<Section>(main)`.
    template <typename Wanted = DisplayObject>
    static std::vector<Wanted*> getChildren(const Sprite& container, bool topFirst = false) {
        std::vector<Wanted*> found;
        for (DisplayObject* child : getChildren(container, Classes{}, {}, topFirst)) {
            if (auto* wanted = dynamic_cast<Wanted*>(child)) {
                found.push_back(wanted);
            }
        }
        return found;
    }

    /// Those of any of the classes, when some are given, whose properties equal the fields of `match`.
    static std::vector<DisplayObject*> getChildren(const Sprite& container, const Classes& classes,
                                                   const Value& match = {}, bool topFirst = false);

    /// Children of subclasses stay.
    template <typename Unwanted>
    static void removeAllInstanceOf(Sprite& container) {
        removeAllInstanceOf(container, Class::of<Unwanted>());
    }
    static void removeAllInstanceOf(Sprite& container, const Class& exactClass);

    static DisplayObject* getChildByname(const Sprite& container, std::string_view name) {
        return container.getChildByName(name);
    }

    /// Stacks the items in their order next to the reference, or around it when it is one of them. Throws
    /// std::invalid_argument for a place that names no object.
    static void order(Sprite& container, const std::vector<Place>& items, const Place& reference,
                      bool placeAbove = true);

    static void addAfterOf(Sprite& container, const Child& child, const DisplayObject& reference);
    static void addBeforeOf(Sprite& container, const Child& child, const DisplayObject& reference);
    static void removeIfContains(Sprite& container, DisplayObject& child);
};

} // namespace rampiro
