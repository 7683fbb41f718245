/*
 * Checks the logger by the lines it leaves in the headless host's traces. The tests call a logging
 * function and compare the whole list with ElementsAre, so a surplus or missing line fails as
 * surely as a wrong one. The fixture holds that list by reference, which is why it can be read
 * after the calls without asking the host again.
 */
#include "framework/log/log.hpp"
#include "platform/display/Shape.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {

/// Outside the unnamed namespace, since only exported functions have names on the call stack.
struct Tracer {
    static void asker() { logCaller({.includePackages = true}); }
    static void caller() { asker(); }
};

namespace {

using testing::ElementsAre;

class Logging : public HeadlessTest {
protected:
    std::vector<std::string>& lines = host.system().traces;
};

TEST_F(Logging, JoinsValuesAfterABullet) {
    log();
    // The empty text is quoted and the null pointer is not, so the two can be told apart; a filled
    // optional prints as its value. The call above, without values, leaves an empty line with no
    // bullet.
    log(nullptr, "", 5, std::optional<double>(1.5), true);
    Logger::alarm("late");
    EXPECT_THAT(lines, ElementsAre("", "• (null) , \"\" , 5 , 1.5 , true", "• ** ATTENTION ** late"));
}

TEST_F(Logging, DumpsRecordsDownToADepth) {
    const Value record = Value::record({{"a", 1}, {"b", Value::record({{"c", Value::list({2, 3})}})}});
    // Depth 1 still opens the record under "b", one step further in, while a list found there is
    // written on one line as "2,3".
    logObj(record, 1);
    logObj(Value::list());
    logObj(nullptr);
    EXPECT_THAT(lines, ElementsAre("• RECORD", "    a : 1", "    b ", "\t    c : 2,3", "• LIST (empty)",
                                   "• RECORD (null)"));
}

TEST_F(Logging, ARecordThatHoldsItselfIsDumpedTenLevelsDeep) {
    const Value record = Value::record();
    record.set("self", record);
    // The limit of ten beats the 1000 asked for: one heading and ten levels make the eleven lines.
    logObj(record, 1000);
    // Breaks the circle made above before the record goes out of scope.
    record.erase("self");
    EXPECT_EQ(lines.size(), 11U);
}

TEST_F(Logging, TellsWhereAnObjectStandsOnTheStage) {
    const auto box = std::make_shared<Shape>(Size{30, 40}, 0);
    Sprite holder;
    holder.setName("holder");
    holder.setPosition({10, 10});
    holder.addChild(box);
    box->setPosition({100, 50});
    logBounds(*box);
    EXPECT_THAT(
        lines, ElementsAre("• 100 , 50 , 30 , 40 , (1 true [Class Sprite] holder) global x:110 global y:60"));
}

TEST_F(Logging, SplitsStackFramesOfMethodsAndConstructors) {
    // The slash marks a method. Without one, the name after the colons serves as both class and
    // function, as in "Main" and "Main()".
    const StackFrame method = Logger::splitFunction("rampiro::Main/_init()");
    EXPECT_EQ(method.package + "|" + method.className + "|" + method.function, "rampiro|Main|_init()");
    const StackFrame constructor = Logger::splitFunction("rampiro::Main()");
    EXPECT_EQ(constructor.className + "|" + constructor.function, "Main|Main()");
    EXPECT_TRUE(constructor.isConstructor && !method.isConstructor);
}

TEST_F(Logging, NamesTheCallerInADebugBuildAndIsSilentInARelease) {
    // caller() goes through asker(), which does the logging, and the line names the function that
    // called asker().
    Tracer::caller();
#ifdef NDEBUG
    Logger::functions();
    EXPECT_THAT(lines, testing::IsEmpty());
#else
    EXPECT_THAT(lines, ElementsAre("• rampiro :: Tracer / caller()"));
#endif
    EXPECT_FALSE(Logger::disablePoint);
}

} // namespace
} // namespace rampiro
