/*
 * Finds what a finger could touch on the stage and where to put it. The display tree is flattened
 * from back to front, and candidate points are then checked with the stage's own hit test, so
 * whatever covers an object is taken into account. The pointers are borrowed from the tree and
 * last only as long as their objects.
 */
#include "randomplay/Controls.hpp"

#include "platform/text/TextField.hpp"

namespace rampiro::randomplay {

namespace {

void gatherVisible(const Sprite& container, std::vector<DisplayObject*>& found) {
    for (const auto& child : container.children()) {
        // A hidden container ends the descent, so its children are left out even if they are
        // marked visible themselves.
        if (child->visible() && child->alpha() > 0) {
            found.push_back(child.get());
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
                gatherVisible(*sprite, found);
            }
        }
    }
}

} // namespace

std::vector<DisplayObject*> visibleObjects(Stage& stage) {
    std::vector<DisplayObject*> found;
    gatherVisible(stage, found);
    return found;
}

bool isControl(const DisplayObject& object) {
    // A text field is settled here: one that takes no input is no control, even if it has
    // listeners.
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        return field->isInput();
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return (sprite != nullptr && sprite->buttonMode()) || object.hasEventListener(MouseEvent::MOUSE_DOWN) ||
           object.hasEventListener(MouseEvent::MOUSE_UP) || object.hasEventListener(MouseEvent::CLICK);
}

// The object has to be on a stage.
std::optional<Point> pointOn(DisplayObject& object) {
    Stage& stage = *object.stage();
    const Rectangle screen{0, 0, stage.stageWidth(), stage.stageHeight()};
    const Rectangle bounds = object.stageBounds();
    const auto* container = dynamic_cast<const Sprite*>(&object);
    // The centre comes first. For bounds from 100 with a width of 200, the tries across are at
    // 200, 140 and 260.
    for (const double across : {0.5, 0.2, 0.8}) {
        for (const double down : {0.5, 0.2, 0.8}) {
            const Point point{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
            const DisplayObject& hit = stage.targetAt(point);
            // For a container, a hit on something inside it counts as well.
            if (screen.contains(point) &&
                (container != nullptr ? container->contains(hit) : &hit == &object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> pointOnAny(Stage& stage, const std::vector<std::string_view>& names) {
    const std::vector<DisplayObject*> objects = visibleObjects(stage);
    // The order of the names is the preference. If one object is covered, others of the same name
    // are still tried.
    for (const std::string_view name : names) {
        for (DisplayObject* object : objects) {
            if (const auto point = object->name() == name ? pointOn(*object) : std::nullopt) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::string pathOf(const DisplayObject& object) {
    std::string path = object.name();
    for (const Sprite* outer = object.parent(); outer != nullptr; outer = outer->parent()) {
        // Containers with such names are skipped: "ok" inside "instance7" inside "home" gives
        // "home/ok".
        if (!outer->name().starts_with("instance")) {
            path.insert(0, outer->name() + "/");
        }
    }
    return path;
}

} // namespace rampiro::randomplay
