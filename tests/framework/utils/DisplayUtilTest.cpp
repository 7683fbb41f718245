/*
 * Tests the helpers for listing, removing and restacking children, and for converting points and
 * matrices. Containers are filled from a string of letters and read back as one, from the bottom
 * up, so a whole stacking order is compared at a glance. The matrix helpers set a scale or
 * rotation as an absolute value instead of adding to the present one.
 */
#include "framework/utils/ChildrenUtil.hpp"
#include "framework/utils/MatrixUtil.hpp"
#include "framework/utils/PointUtil.hpp"
#include "platform/display/Timeline.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

namespace rampiro {
namespace {

using Children = HeadlessTest;

/// Sprites named by the letters, from the bottom up; capitals are timelines.
void fill(Sprite& container, std::string_view letters) {
    for (const char letter : letters) {
        // Capitals come before 'a' in ASCII, so this comparison alone picks the type.
        const auto child = letter < 'a' ? std::make_shared<Timeline>() : std::make_shared<Sprite>();
        child->setName({letter});
        container.addChild(child);
    }
}

template <typename List>
std::string namesOf(const List& children) {
    std::string names;
    for (const auto& child : children) {
        names += child->name();
    }
    return names;
}

TEST_F(Children, AreListedWithSubclassesButRemovedWithout) {
    fill(stage, "AbCd");
    stage.child("d").setX(5);
    // The list comes from the top down here, so "C" precedes "A".
    EXPECT_EQ(namesOf(ChildrenUtil::getChildren<Timeline>(stage, true)), "CA");
    // Timelines count as sprites here. "d" is left out because its x is 5, and the text "0"
    // matches the number 0.
    EXPECT_EQ(namesOf(ChildrenUtil::getChildren(stage, {Class::of<Sprite>()}, Value::record({{"x", "0"}}))),
              "AbC");
    // Removal goes by the exact class: "b" and "d" go, while the timelines stay.
    ChildrenUtil::removeAllInstanceOf<Sprite>(stage);
    EXPECT_EQ(namesOf(stage.children()), "AC");
}

TEST_F(Children, AreStackedNextToAReferenceOrAroundIt) {
    struct Case {
        std::vector<ChildrenUtil::Place> items;
        ChildrenUtil::Place reference;
        bool above;
        const char* expected;
    };
    // Numbers are places before the move. With {4, 0} around 2, "e" and "a" are lifted out of
    // "abcde" and put in that order above "c", giving "bcead". If the reference is itself an item,
    // the others gather around it: "becad". "front" and "last" mean the ends, whatever the flag
    // says. With a reference from elsewhere the items meet where the first one stood, so "d" stays
    // and "a" joins it.
    const Case cases[] = {
        {{4, 0}, 2, true, "bcead"},         {{4, 0}, 2, false, "beacd"},
        {{4, 2, 0}, 2, true, "becad"},      {{1, 0}, "front", false, "cdeba"},
        {{4, 3, 0}, "last", true, "edabc"}, {{3, 0}, std::make_shared<Sprite>(), true, "bcdae"},
        {{}, "first", true, "abcde"},
    };
    for (const auto& [items, reference, above, expected] : cases) {
        Sprite container;
        fill(container, "abcde");
        ChildrenUtil::order(container, items, reference, above);
        EXPECT_EQ(namesOf(container.children()), expected);
    }
    // The stage is still empty, since the cases above used containers of their own, so no child is
    // called "a".
    EXPECT_EQ(thrownBy([&] { ChildrenUtil::order(stage, {"a"}, "front"); }),
              "[ChildrenUtil] an object to order is not a DisplayObject");
    EXPECT_EQ(thrownBy([&] { ChildrenUtil::order(stage, {}, "middle"); }),
              "[ChildrenUtil] the reference object for order is not a DisplayObject");
}

TEST_F(Children, MayBeNamedByTheirPlaceWhenMovedBesideAnother) {
    fill(stage, "abc");
    ChildrenUtil::addAfterOf(stage, stage.children().front(), stage.child("c"));
    EXPECT_EQ(namesOf(stage.children()), "bca");
}

TEST_F(Children, PointsPassFromOneToAnotherThroughTheStage) {
    fill(stage, "ab");
    stage.child("a").setPosition({110, 60});
    stage.child("b").setScaleX(2);
    // The origin of "a" is (110, 60) on the stage. "b" is stretched twofold in x, so 110 becomes
    // 55 in its own measure.
    EXPECT_EQ(PointUtil::convertToDisplayobject(stage.child("a"), stage.child("b")), (Point{55, 60}));
    EXPECT_DOUBLE_EQ(PointUtil::angleBetweenTwoPoints({5, 5}, Point{5, 15}), 90);
}

TEST(Matrices, TakeAnAbsoluteScaleOrRotationAroundAPoint) {
    Matrix matrix;
    // The point must stay where it is: 50 * 2 - 50 = 50, which gives the shift of -50.
    MatrixUtil::scaleAroundExternalPoint(matrix, {50, 50}, 2, 2);
    EXPECT_EQ(matrix, (Matrix{2, 0, 0, 2, -50, -50}));
    // The scale is set to 1, not multiplied by 1, so the doubling is undone. The inner point (50,
    // 50) stands at (50, 50) outside and stays there, so the shift returns to 0.
    MatrixUtil::scaleAroundInternalPoint(matrix, {50, 50}, 1, 1);
    EXPECT_EQ(matrix, Matrix());

    MatrixUtil::rotateAroundExternalPoint(matrix, {10, 0}, 30);
    // The angle becomes 90, not 30 + 90. (10, 0) stays put, and (20, 0), ten to its right, turns
    // to (10, 10).
    MatrixUtil::rotateAroundInternalPoint(matrix, {10, 0}, 90);
    EXPECT_NEAR(matrix.transformPoint({20, 0}).x, 10, 1e-9);
    EXPECT_NEAR(matrix.transformPoint({20, 0}).y, 10, 1e-9);
}

} // namespace
} // namespace rampiro
