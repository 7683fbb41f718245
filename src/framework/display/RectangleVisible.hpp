#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/events/DimensionEvent.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace rampiro {

class Sprite;
class Stage;

/// The part of the stage that shows, announced as DimensionEvent::UPDATED at every resize. With the top-left
/// alignment that create() sets, it is the whole stage. Before create() it is the stage as it stands, and
/// subscriptions are kept.
class RectangleVisible : public StaticOnly<RectangleVisible> {
public:
    /// The reference for every alignment but top-left.
    static constexpr double FIRST_STAGE_WIDTH = 1024;
    static constexpr double FIRST_STAGE_HEIGHT = 600;

    /// Puts a hidden rectangle of the stage's size at the bottom of the container.
    static void create(Sprite& container, Stage& stage);
    static void clear();

    static double x() { return dimensions().x; }
    static double y() { return dimensions().y; }
    static double width() { return dimensions().width; }
    static double height() { return dimensions().height; }

    /// A listener for UPDATED is first called at once with the present rectangle, unless it asks to wait.
    static void addEventListener(std::string_view type, const Listener& listener,
                                 ListenerOptions options = {}, bool waitForChange = false);
    static void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    static bool dispatchEvent(Event&& event);

private:
    static Dimensions dimensions();
};

} // namespace rampiro
