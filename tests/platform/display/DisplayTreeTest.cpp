/*
 * Checks the display tree on a headless stage: sizes and coordinates through nested objects, hits,
 * parentage, when a new frame is needed, and timelines. Two helpers build the trees, adding each
 * object to its parent, which then shares ownership with the test. Expected places follow from the
 * chain of position, scale and rotation between an object and the stage.
 */
#include "platform/core/Runtime.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Timeline.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using DisplayTree = HeadlessTest;

std::shared_ptr<Shape> addBox(Sprite& parent, const Rectangle& place, Color color = 0xFFFFFF) {
    auto box = std::make_shared<Shape>(Size{place.width, place.height}, color);
    box->setPosition({place.x, place.y});
    parent.addChild(box);
    return box;
}

std::shared_ptr<Sprite> addSprite(Sprite& parent, Point position = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPosition(position);
    parent.addChild(sprite);
    return sprite;
}

TEST_F(DisplayTree, SizeComesFromTheChildrenAndSettingItScales) {
    const auto sprite = addSprite(stage, {100, 50});
    addBox(*sprite, {10, 0, 40, 20});
    addBox(*sprite, {60, 30, 50, 10})->setVisible(false);
    // The invisible box counts too: together they span 10 to 110 and 0 to 40, moved by (100, 50).
    EXPECT_EQ(sprite->bounds(), (Rectangle{110, 50, 100, 40}));

    sprite->setWidth(200);
    sprite->setHeight(20);
    // Width 200 is a scale of 2 and height 20 one of 0.5, applied about the sprite's origin, so
    // the left edge moves to 100 + 10 * 2 = 120.
    EXPECT_EQ(sprite->bounds(), (Rectangle{120, 50, 200, 20}));
    EXPECT_EQ(sprite->localToGlobal({10, 10}), (Point{120, 55}));
    EXPECT_EQ(sprite->globalToLocal({120, 55}), (Point{10, 10}));
}

TEST_F(DisplayTree, AHitByShapeFollowsTheTurnedObjectNotItsBounds) {
    const auto sprite = addSprite(stage, {100, 100});
    addBox(*sprite, {0, 0, 100, 10});
    sprite->setRotation(45);
    // Turned back by 45 degrees, (150, 155) is about (74, 3.5) in the sprite, inside the bar of
    // 100 x 10. The point (160, 110) becomes about (49, -35), inside the bounds but off the bar.
    EXPECT_TRUE(sprite->hitTestPoint({150, 155}, true));
    EXPECT_TRUE(sprite->hitTestPoint({160, 110}));
    EXPECT_FALSE(sprite->hitTestPoint({160, 110}, true));
}

TEST_F(DisplayTree, AChildHasOneParentAndCannotHoldItsAncestor) {
    const auto first = addSprite(stage);
    const auto second = addSprite(stage);
    const auto child = addSprite(*first);
    // Adding a child that already has a parent takes it away from the first one.
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
    // The child is inside second, so this would close a circle.
    EXPECT_THROW(child->addChild(second), std::logic_error);
    EXPECT_THROW(first->removeChild(*child), std::logic_error);

    stage.setChildIndex(*first, 1);
    EXPECT_EQ(&stage.getChildAt(0), second.get());
    EXPECT_THAT(child->name(), testing::StartsWith("instance"));
}

// Draws nothing and only records the opacity of each filled rectangle, which shows what was
// rendered and in which order.
struct NullSurface : Surface {
    void drawPicture(Picture&, const Rectangle&, const Rectangle&, const Paint&) override {}
    void drawText(std::string_view, const Font&, Color, Point, const Paint&) override {}
    void fillRectangle(const Rectangle&, Color, const Paint& paint) override {
        alphas.push_back(paint.alpha);
    }
    std::vector<double> alphas;
};

TEST_F(DisplayTree, OnlyAChangeThatShowsAsksForANewFrame) {
    const auto hidden = addSprite(stage);
    const auto inside = addBox(*hidden, {0, 0, 10, 10});
    const auto shown = addBox(stage, {0, 0, 10, 10});
    hidden->setVisible(false);
    hidden->setAlpha(0.5);
    inside->setAlpha(0.5);
    NullSurface surface;
    stage.render(surface);

    // Neither change can be seen: one is inside a hidden sprite, the other sets the value already
    // there.
    inside->setX(5);
    shown->setX(0);
    EXPECT_FALSE(stage.needsRender());

    hidden->setVisible(true);
    EXPECT_TRUE(stage.needsRender());
    stage.render(surface);
    // The first 1 is from the first frame, where the hidden sprite was skipped. The second frame
    // adds 0.5 * 0.5 = 0.25 for the box inside the sprite, then 1 for the other box.
    EXPECT_THAT(surface.alphas, testing::ElementsAre(1, 0.25, 1));

    stage.removeChild(*shown);
    EXPECT_TRUE(stage.needsRender());
}

TEST_F(DisplayTree, ATimelineMovesItsPartsBetweenKeysAndLoops) {
    Library::current().addLayouts(Xml::parse(R"(<layouts><symbol name="Slide" frames="6">
        <shape name="box" y="7"><key frame="1" x="0"/><key frame="5" x="40"/></shape></symbol></layouts>)"));
    const auto slide = Library::current().create<Timeline>("Slide");
    std::vector<double> places;
    for (int frame = 0; frame < 6; ++frame) {
        host.runFrames(1);
        places.push_back(slide->child("box").x());
    }
    // Between the keys x grows by 40 / 4 = 10 a frame. The timeline starts on frame 1, so the
    // first step shows frame 2. Frame 6 has no key and holds 40, and then frame 1 comes round
    // again.
    EXPECT_THAT(places, testing::ElementsAre(10, 20, 30, 40, 40, 0));

    slide->gotoAndStop(3);
    host.runFrames(2);
    // Frame 3 is two steps after the first key, so x is 20. The keys give no y, so it keeps the 7
    // of the shape itself.
    EXPECT_EQ(slide->child("box").position(), (Point{20, 7}));
}

} // namespace
} // namespace rampiro
