/*
 * Checks the naming, property sets, visibility, geometry reports and clearing of an extended
 * sprite, and the snapshots taken of it and its child. Plaque supplies a sprite that measures 100
 * by 50 at scale 1, and the expected sizes rest on those numbers. Property sets travel as record
 * values, in which relative() builds the nested form that combines a number with the current one.
 * Snapshots are looked up by object and an optional id.
 */
#include "framework/display/Snapshot.hpp"
#include "framework/display/SpriteExtended.hpp"
#include "platform/display/Shape.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Names = std::vector<std::string>;

class Plaque : public SpriteExtended {
public:
    // The base constructor receives the placement and properties before the shape is added, so at
    // that point the sprite is still empty.
    explicit Plaque(const Placement& placement = {}, const Value& properties = {})
        : SpriteExtended(placement, properties) {
        addChild(std::make_shared<Shape>(Size{100, 50}, 0));
    }
};

// With a y of 8, relative("/", 2) gives 4.
Value relative(const char* sign, double value) {
    return Value::record({{"relative", sign}, {"value", value}});
}

using ExtendedSprite = HeadlessTest;

TEST_F(ExtendedSprite, IsNamedForItsClassUnlessItHasAParentOrAName) {
    Plaque plaque;
    EXPECT_THAT(plaque.name(), MatchesRegex("Plaque[0-9]+"));
    plaque.setName("title");
    EXPECT_EQ(plaque.name(), "title");
    EXPECT_THAT(Plaque({.parent = &stage}).name(), MatchesRegex("instance[0-9]+"));
}

TEST_F(ExtendedSprite, TakesAPropertySetWithRelativeValues) {
    // The unknown "colour" is tolerated here, while Snapshot::set() throws for the same record
    // below.
    Plaque plaque({}, Value::record({{"x", 5}, {"y", 8}, {"colour", "red"}}));
    plaque.set(Value::record({{"x", relative("+", 10)}, {"y", relative("/", 2)}, {"totalAlpha", 0.5}}));
    // x is 5 + 10 and y is 8 / 2.
    EXPECT_EQ(plaque.position(), (Point{15, 4}));
    EXPECT_EQ(plaque.alpha(), 0.5);
    EXPECT_THROW(Snapshot::set(plaque, Value::record({{"colour", "red"}})), std::out_of_range);

    const Value record = Value::record({{"count", 1}, {"odd", 1}});
    // The target holds a number, so with casting the text "7" is stored as the number 7.
    Snapshot::set(record, Value::record({{"count", "7"}}), {.castingToTargetType = true});
    // "%" is not applied as an operator: the whole nested record replaces the 1.
    Snapshot::set(record, Value::record({{"odd", relative("%", 2)}}));
    EXPECT_EQ(record["count"], Value(7));
    EXPECT_EQ(record["odd"]["relative"], Value("%"));
}

TEST_F(ExtendedSprite, TiesVisibilityToOpacity) {
    Plaque plaque;
    plaque.setVisible(false);
    EXPECT_EQ(plaque.alpha(), 0);
    plaque.setTotalAlpha(0.5);
    EXPECT_TRUE(plaque.visible());
    EXPECT_EQ(plaque.alpha(), 0.5);
    plaque.setTotalAlpha(0);
    EXPECT_FALSE(plaque.visible());
}

TEST_F(ExtendedSprite, ReportsEachChangeOfGeometryOnce) {
    Plaque plaque;
    std::vector<Names> reports;
    plaque.addEventListener(DimensionEvent::UPDATED,
                            [&](const DimensionEvent& event) { reports.push_back(event.changesOn); });
    // Zero and scale 1 are the values already in force, so neither call is reported.
    plaque.setX(0);
    plaque.setScale(1);
    plaque.setScale(2);
    plaque.setWidth(100);
    plaque.setNotDispatchDimensionsUpdateEvents(true);
    plaque.setPosition({3, 4});
    plaque.setScale(1);
    plaque.setNotDispatchDimensionsUpdateEvents(false);
    plaque.setCScale(3);

    // The third list matches what the muted calls changed in all: x and y went from 0 to 3 and 4,
    // height from 100 to 50 and scaleY from 2 to 1, while the width was 100 before and after.
    EXPECT_THAT(reports, ElementsAre(Names{"width", "height", "scaleX", "scaleY"}, Names{"width"},
                                     Names{"x", "y", "height", "scaleY"}));
    // After the muted calls the plaque is at 3, 4 and measures 100 by 50, so its centre is 53, 29.
    // Scaled by 3 around that centre it starts at 53 - 150 = -97 and 29 - 75 = -46.
    EXPECT_EQ(plaque.bounds(), (Rectangle{-97, -46, 300, 150}));
}

TEST_F(ExtendedSprite, ClearingAnnouncesOnceAndDropsItsOwnAndItsChildrensSaves) {
    Plaque plaque;
    const DisplayObject& child = plaque.getChildAt(0);
    Snapshot::take(plaque);
    Snapshot::take(child, "open");
    // One save may go without an id; a second one for the same object needs one.
    EXPECT_EQ(thrownBy([&] { Snapshot::take(plaque); }), "[Snapshot] you have to specify an id for a saving");
    EXPECT_EQ(thrownBy([&] { Snapshot::take(child, "open"); }),
              "[Snapshot] a save with this id already exists");
    // The final true allows the existing save to be replaced, and the given record is stored in
    // place of the child's own state.
    Snapshot::take(child, "open", Value::record({{"x", 9}}), true);
    EXPECT_EQ(Snapshot::get(child, "open")["x"], Value(9));
    EXPECT_EQ(Snapshot::get(plaque)["width"], Value(100));

    int announcements = 0;
    plaque.addEventListener(CustomEvent::WILL_CLEARED, [&] { ++announcements; });
    plaque.clear();
    plaque.clear();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(Snapshot::get(plaque).isNull() && Snapshot::get(child, "open").isNull());
}

} // namespace
} // namespace rampiro
