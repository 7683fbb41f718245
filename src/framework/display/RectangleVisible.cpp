/*
 * Follows the size of one stage and announces the visible rectangle when it changes. The static
 * functions forward to a single VisibleArea, made on first use, so listeners can subscribe before
 * create() ties it to a stage. From then on a resize runs update(), which recomputes the rectangle
 * and dispatches it. clear() destroys that object along with its subscriptions, and the next call
 * makes a fresh one.
 */
#include "framework/display/RectangleVisible.hpp"

#include "framework/core/TopLevel.hpp"
#include "framework/events/CustomEvent.hpp"
#include "platform/core/Trace.hpp"
#include "platform/display/Shape.hpp"

namespace rampiro {

namespace {

constexpr Color RED = 0xFF0000;

/// How much of the difference to the first stage size lies left of and above the visible area.
Point slackShare(Stage::Align align) {
    // Reads the alignment as a cell of a three-by-three grid, row by row, so the enum's order
    // matters. Place 5 is column 2 of row 1 and gives (1, 0.5).
    constexpr int COLUMNS = 3;
    const int place = static_cast<int>(align);
    const int row = place / COLUMNS;
    return {(place % COLUMNS) / 2.0, row / 2.0};
}

/// The source of the events, which follows one stage.
class VisibleArea : public EventDispatcher {
public:
    void follow(Sprite& container, Stage& stage) {
        _stage = &stage;
        // Set before update(), which divides by it; the first event therefore has a scale of 1.
        _firstSize = stage.size();
        stage.addEventListener(Event::RESIZE, {this, &VisibleArea::update});
        update();

        const auto rectangleRoot = std::make_shared<Shape>(stage.size(), RED);
        rectangleRoot->setVisible(false);
        container.addChildAt(rectangleRoot, 0);
        // A weak reference, since the container may drop the rectangle earlier. The rectangle
        // keeps the size it gets here; update() does not touch it.
        _rectangleRoot = rectangleRoot.get();
    }

    void removeRectangle() {
        if (_rectangleRoot && _rectangleRoot->parent() != nullptr) {
            _rectangleRoot->parent()->removeChild(*_rectangleRoot.get());
        }
    }

    Dimensions dimensions() const {
        if (_stage) {
            return _area;
        }
        return {.width = TopLevel::stage().stageWidth(), .height = TopLevel::stage().stageHeight()};
    }

    std::string toString() const override { return "[Class RectangleVisible]"; }

private:
    void update() {
        const Dimensions before = _area;
        const Size size = _stage->size();
        const Point share = slackShare(_stage->align);
        // With a share of 0.5 and a stage 1224 wide, x is 0.5 * (1024 - 1224) = -100: the area
        // begins left of the origin.
        _area = {share.x * (RectangleVisible::FIRST_STAGE_WIDTH - size.width),
                 share.y * (RectangleVisible::FIRST_STAGE_HEIGHT - size.height), size.width, size.height};

        DimensionEvent event(DimensionEvent::UPDATED, _area.changesFrom(before), _area);
        // The scales go on the event and not into _area, so the list of changed names does not
        // mention them. From 800 to 1200 wide gives 1.5.
        event.scaleX = size.width / _firstSize.width;
        event.scaleY = size.height / _firstSize.height;
        dispatchEvent(event);
    }

    WeakRef<Stage> _stage;
    WeakRef<DisplayObject> _rectangleRoot;
    Size _firstSize;
    Dimensions _area;
};

std::optional<VisibleArea> theArea;

VisibleArea& instance() {
    return theArea ? *theArea : theArea.emplace();
}

} // namespace

void RectangleVisible::create(Sprite& container, Stage& stage) {
    // Has to precede follow(), whose first update() already reads the alignment.
    stage.align = Stage::Align::TopLeft;
    stage.scaleMode = Stage::ScaleMode::NoScale;
    trace("ATTENTION remember setting the correct original stage dimensions");
    instance().follow(container, stage);
}

void RectangleVisible::clear() {
    // Announced while the subscriptions still exist; the reset below ends them.
    dispatchEvent(CustomEvent(CustomEvent::WILL_CLEARED));
    instance().removeRectangle();
    theArea.reset();
}

void RectangleVisible::addEventListener(std::string_view type, const Listener& listener,
                                        ListenerOptions options, bool waitForChange) {
    if (type == DimensionEvent::UPDATED && !waitForChange) {
        // The list of changed names is empty, which sets this first call apart from a real change.
        DimensionEvent present(type, {}, dimensions());
        listener(present);
    }
    instance().addEventListener(type, listener, options);
}

void RectangleVisible::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    instance().removeEventListener(type, listener, useCapture);
}

bool RectangleVisible::dispatchEvent(Event&& event) {
    return instance().dispatchEvent(event);
}

Dimensions RectangleVisible::dimensions() {
    return instance().dimensions();
}

} // namespace rampiro
