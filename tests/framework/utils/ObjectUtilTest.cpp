/*
 * Tests copying, merging, trimming and searching of nested records, and the helpers that ask for
 * an object's class. Records are shared when a Value is copied and compare equal only when they
 * are the same record, so EXPECT_EQ and EXPECT_NE tell a shared part from a copied one. For the
 * same reason a const Value can still have its fields changed.
 */
#include "framework/utils/ObjectUtil.hpp"

#include "framework/display/SpriteOverWait.hpp"
#include "framework/utils/ClassesUtil.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

Value one(const char* key, const Value& value) {
    return Value::record({{key, value}});
}

TEST(Records, AreCopiedDownToALevelAndSharedBelowIt) {
    const Value source = one("a", one("b", Value::list({1, 2})));
    // Level 0 copies just the outermost record. Level 1 also copies "a", but what lies under "b"
    // is still shared.
    EXPECT_EQ(ObjectUtil::duplicateObjects(source, 0)["a"], source["a"]);
    EXPECT_NE(ObjectUtil::duplicateObjects(source, 1)["a"], source["a"]);
    EXPECT_EQ(ObjectUtil::duplicateObjects(source, 1)["a"]["b"], source["a"]["b"]);

    // Without a level everything is copied, and the list comes out as a record keyed by position,
    // so "1" holds the second number.
    const Value deepest = ObjectUtil::duplicateObjects(source)["a"]["b"];
    EXPECT_EQ(deepest.kind(), Value::Kind::Record);
    EXPECT_EQ(deepest["1"], Value(2));
}

TEST(Records, AreMergedAndTrimmedWithoutChangingTheirSources) {
    const Value first = Value::record({{"a", 1}, {"b", 2}});
    const Value last = one("c", 4);
    // Lists are merged place by place: {a: 1, b: 2} with {b: 3} gives {a: 1, b: 3}, the later
    // value winning. The second place exists in one list only and is taken over.
    const Value merged =
        ObjectUtil::addObjectsProperties(Value::list({first}), Value::list({one("b", 3), last}));
    EXPECT_EQ(merged["0"].fields(), (Value::Fields{{"a", 1}, {"b", 3}}));
    EXPECT_EQ(merged["1"], last);
    // The last argument asks for a trimmed copy, so "first" keeps both fields.
    EXPECT_TRUE(ObjectUtil::isEmpty(ObjectUtil::deleteFields(first, {"a", "b"}, true)));
    EXPECT_EQ(first.fields(), (Value::Fields{{"a", 1}, {"b", 2}}));

    ObjectUtil::swapProperties(first, last, {"a"});
    // "last" had no "a", so "first" receives null in exchange for its 1.
    EXPECT_TRUE(first["a"].isNull() && last["a"] == Value(1));
}

TEST(Records, AreSearchedDownToADepthAndRefusedWhenTheyHoldThemselves) {
    const Value haystack = one("x", one("y", 5));
    // The result is the record that holds the value, here the one under "x", and not the value
    // itself.
    EXPECT_EQ(ObjectUtil::existIn(haystack, 5).value(), haystack["x"]);
    // The flag asks for strict comparison; without it the text "5.0" equals the number 5.
    EXPECT_TRUE(ObjectUtil::existIn(haystack, "5.0", false));
    EXPECT_FALSE(ObjectUtil::existIn(haystack, "5.0", true));
    // At depth 0 just the haystack's own fields are compared, and the 5 lies one record further
    // down.
    EXPECT_FALSE(ObjectUtil::existIn(haystack, 5, true, 0));

    haystack.set("self", haystack);
    // A value that is not there forces the search through every field, so it must meet the circle.
    EXPECT_THROW(ObjectUtil::existIn(haystack, 6), std::invalid_argument);
    EXPECT_THROW(ObjectUtil::duplicateObjects(haystack), std::invalid_argument);
    haystack.erase("self");
}

using Reflection = HeadlessTest;

TEST_F(Reflection, KnowsClassesAndTheirSubclasses) {
    SpriteOverWait button;
    Timeline clip;
    EXPECT_EQ(getClassName(button), "SpriteOverWait");
    EXPECT_EQ(getClassName(Value::function([] { return 1; })), "Function");
    EXPECT_TRUE(checkIfIsDynamic(Value::record()) && !checkIfIsDynamic(button) && !checkIfIsDynamic(nullptr));

    const Value things = Value::list({3, clip, button});
    const Classes extended = ClassesUtil::getClassesArray<Stage, SpriteExtended>();
    // The answer is the key as text. The number and the timeline match neither class, so the
    // button at place 2 is the first hit.
    EXPECT_EQ(ClassesUtil::thereIsOneOfIn(things, extended), "2");
    ClassesUtil::applyChangeAtAllOf(things, one("x", 7), extended);
    EXPECT_EQ(button.x(), 7);
    EXPECT_EQ(clip.x(), 0);
}

} // namespace
} // namespace rampiro
