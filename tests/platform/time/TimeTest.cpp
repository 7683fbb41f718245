/*
 * Moves the host's clock forward by hand and checks frames, timers, intervals, tweens and delayed
 * calls against it, so an hour passes without waiting.
 */
#include "platform/core/Runtime.hpp"
#include "platform/time/Timer.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using Time = HeadlessTest;
using testing::ElementsAre;

TEST_F(Time, AnHourHoldsExactlyThirtyFiveFramesASecond) {
    // A frame lasts 1000 / 35 milliseconds, which is no whole number. Rounded to 29, an hour would
    // hold only 124137 frames, not 126000. The extra millisecond leaves room for the frame due at
    // the full hour.
    host.advance(3600 * 1000 + 1);
    EXPECT_EQ(Runtime::current().frameCount(), 3600 * 35);
}

TEST_F(Time, AStoppedTimerKeepsItsCountAndRestartsItsStep) {
    Timer timer(1000, 3);
    std::vector<double> steps;
    int completions = 0;
    timer.addEventListener(Timer::TIMER, [&] { steps.push_back(Runtime::current().now()); });
    timer.addEventListener(Timer::TIMER_COMPLETE, [&] { ++completions; });
    timer.start();
    host.advance(1500);
    // Stopping at 1500 discards the half step but keeps the count of one. Started again at 2500,
    // the timer steps at 3500 and 4500 and is then complete.
    timer.stop();
    host.advance(1000);
    timer.start();
    host.advance(9000);
    EXPECT_THAT(steps, ElementsAre(1000, 3500, 4500));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer.currentCount(), 3);
}

TEST_F(Time, AnIntervalMayBeDestroyedByItsOwnCall) {
    auto interval = std::make_unique<Interval>();
    int beats = 0;
    interval->start(50, [&] {
        if (++beats == 2) {
            // Destroys the interval while its own callback is running. Left alone it would beat
            // about twenty times.
            interval.reset();
        }
    });
    host.advance(1000);
    EXPECT_EQ(beats, 2);
}

TEST_F(Time, ATweenEasesOutAndEndsExactly) {
    Sprite sprite;
    bool complete = false;
    const TweenHandle tween =
        tweens::to(sprite, 2, {tweened(sprite, &Sprite::x, &Sprite::setX, 80)}, [&] { complete = true; });
    host.runFrames(35);
    // After one of two seconds the tween has covered 1 - 0.5³ = 7/8 of the way, and 7/8 of 80 is
    // 70.
    EXPECT_NEAR(sprite.x(), 70, 1e-6);
    EXPECT_TRUE(tween.pending());
    host.runFrames(35);
    // Compared exactly, since the end value must carry no rounding error.
    EXPECT_EQ(sprite.x(), 80);
    EXPECT_TRUE(complete);
    EXPECT_FALSE(tween.pending());
}

TEST_F(Time, ADelayedCallEndsWithItsTargetOrWhenKilled) {
    std::vector<std::string> called;
    const auto noting = [&called](const char* word) {
        return [&called, word] { called.emplace_back(word); };
    };
    Sprite swept;
    auto destroyed = std::make_unique<Sprite>();
    tweens::delayedCall(*destroyed, 0.1, noting("destroyed"));
    tweens::delayedCall(0.1, noting("killed")).kill();
    // Due at the same time as "swept" but created earlier, so it runs first and must still stop
    // that call. The call it makes after the kill is not affected and is the one that is heard.
    tweens::delayedCall(0.1, [&] {
        tweens::killTweensOf(swept);
        tweens::delayedCall(swept, 0.1, noting("chained"));
    });
    tweens::delayedCall(swept, 0.1, noting("swept"));
    destroyed.reset();
    host.advance(1000);
    EXPECT_THAT(called, ElementsAre("chained"));
}

} // namespace
} // namespace rampiro
