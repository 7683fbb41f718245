/*
 * Lists, removes and restacks a container's direct children, whose order runs from the bottom to
 * the top. order() first resolves its items and its reference to objects, then finds the direct
 * child to stack around, and only then moves anything. The moves go through putBeside(), which
 * addAfterOf() and addBeforeOf() use as well. Listed children are plain pointers and do not keep
 * the objects alive.
 */
#include "framework/utils/ChildrenUtil.hpp"

#include "framework/utils/ClassesUtil.hpp"

#include <algorithm>
#include <stdexcept>

namespace rampiro {

namespace {

using Child = ChildrenUtil::Child;
using Place = ChildrenUtil::Place;

// Every field of `match` must exist on the child and be loosely equal. Without fields nothing is
// asked, so each child matches.
bool matches(const Value& child, const Value& match) {
    const Value::Fields wanted = match.fields();
    return std::all_of(wanted.begin(), wanted.end(), [&](const Value::Field& field) {
        return child.has(field.first) && child[field.first].looselyEquals(field.second);
    });
}

// Null for a string or an empty object pointer, which order() turns into an exception.
Child objectAt(const Sprite& container, const Place& place) {
    if (const int* index = std::get_if<int>(&place)) {
        return container.getChildAt(*index).shared_from_this();
    }
    const Child* object = std::get_if<Child>(&place);
    return object ? *object : nullptr;
}

/// Null when the word is known but there is no such object.
Child objectNamed(const Sprite& container, const std::vector<Child>& items, const std::string& word) {
    // "first" and "last" refer to the items being ordered, "front" and "back" to the container's
    // top and bottom child.
    const std::vector<Child>& list = word == "first" || word == "last" ? items : container.children();
    if (list.empty()) {
        return nullptr;
    }
    return word == "first" || word == "back" ? list.front() : list.back();
}

bool isKnownWord(const std::string* word) {
    return word && (*word == "first" || *word == "last" || *word == "front" || *word == "back");
}

/// The item is a copy, since it may be named by its very place among the children, which shift.
void putBeside(Sprite& container, Child item, const DisplayObject& reference, bool above) {
    // Removal comes before the index is read, because it may shift the reference: with A, B, C,
    // putting A above C leaves B, C, then inserts at 1 + 1 and gives B, C, A. The reference must
    // be another child of the container, or its index would be lost.
    ChildrenUtil::removeIfContains(container, *item);
    container.addChildAt(std::move(item), container.getChildIndex(reference) + (above ? 1 : 0));
}

/// The items before `pivot` go below the reference and the others above it.
void stackAround(Sprite& container, const std::vector<Child>& items, std::size_t pivot,
                 const Child& reference) {
    const DisplayObject* previous = reference.get();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each of these goes directly below the reference and so above the one before it, which
        // keeps their order. Later items climb from `previous` instead: X, R, Y, Z around R end up
        // in just that order.
        if (i < pivot) {
            putBeside(container, items[i], *reference, false);
        } else if (items[i] != reference && items[i].get() != previous) {
            putBeside(container, items[i], *previous, true);
            previous = items[i].get();
        }
    }
}

/// The direct child that is, or holds, an object; null when the container does not hold it.
Child childHolding(const Sprite& container, DisplayObject* object) {
    // Climbs from the object through its parents. For null, or an object outside the container,
    // the climb ends in null.
    while (object != nullptr && object->parent() != &container) {
        object = object->parent();
    }
    return object ? object->shared_from_this() : nullptr;
}

} // namespace

void ChildrenUtil::removeAll(Sprite& container) {
    while (container.numChildren() > 0) {
        // The remaining children move down, so the next one is at index 0 again.
        container.removeChildAt(0);
    }
}

std::vector<DisplayObject*> ChildrenUtil::getChildren(const Sprite& container, const Classes& classes,
                                                      const Value& match, bool topFirst) {
    std::vector<DisplayObject*> found;
    for (const Child& child : container.children()) {
        if ((classes.empty() || ClassesUtil::isOneOf(*child, classes)) && matches(*child, match)) {
            found.push_back(child.get());
        }
    }
    if (topFirst) {
        std::reverse(found.begin(), found.end());
    }
    return found;
}

void ChildrenUtil::removeAllInstanceOf(Sprite& container, const Class& exactClass) {
    // getChildren() returns a list of its own, so removing children does not disturb the loop.
    for (DisplayObject* child : getChildren(container)) {
        if (getClass(child) == exactClass) {
            container.removeChild(*child);
        }
    }
}

void ChildrenUtil::order(Sprite& container, const std::vector<Place>& items, const Place& reference,
                         bool placeAbove) {
    // Places become objects before anything moves, because each move can shift the indexes. A bad
    // place therefore throws with the container still unchanged.
    std::vector<Child> objects;
    for (const Place& item : items) {
        if (!objects.emplace_back(objectAt(container, item))) {
            throw std::invalid_argument("[ChildrenUtil] an object to order is not a DisplayObject");
        }
    }
    const auto* word = std::get_if<std::string>(&reference);
    Child anchor =
        isKnownWord(word) ? objectNamed(container, objects, *word) : objectAt(container, reference);
    // A known word may find nothing, as "first" does without items; that is no error.
    if (!anchor && !isKnownWord(word)) {
        throw std::invalid_argument("[ChildrenUtil] the reference object for order is not a DisplayObject");
    }

    // A reference deeper inside counts as the direct child that holds it. With no such child, the
    // first item already in the container serves as the pivot, and if there is none either,
    // nothing moves.
    anchor = childHolding(container, anchor.get());
    const auto pivot = std::find_if(objects.begin(), objects.end(), [&](const Child& object) {
        return anchor ? object == anchor : object->parent() == &container;
    });
    if (pivot != objects.end()) {
        stackAround(container, objects, static_cast<std::size_t>(pivot - objects.begin()), *pivot);
    } else if (anchor) {
        // Here the reference is not among the items, so pivot 0 puts them all above it and pivot
        // size() all below. A reference given as a word goes above, whatever placeAbove says.
        stackAround(container, objects, placeAbove || word ? 0 : objects.size(), anchor);
    }
}

void ChildrenUtil::addAfterOf(Sprite& container, const Child& child, const DisplayObject& reference) {
    putBeside(container, child, reference, true);
}

void ChildrenUtil::addBeforeOf(Sprite& container, const Child& child, const DisplayObject& reference) {
    putBeside(container, child, reference, false);
}

void ChildrenUtil::removeIfContains(Sprite& container, DisplayObject& child) {
    // Only a direct child is removed; an object held deeper or elsewhere keeps its parent.
    if (child.parent() == &container) {
        container.removeChild(child);
    }
}

} // namespace rampiro
