/*
 * Checks the racing model tick by tick: speeds, slides, drivers who are not people, collisions and
 * the text form of replays. The Driving tests put entrants on an oval with start, then let run
 * pass a number of ticks with the throttle held or free. Cars and snapshots are read from the rig,
 * while ticksOf gives growing lists of the ticks at which an event was heard. Drift and ReplayText
 * test plain functions and need no race.
 */
#include "RaceTest.hpp"
#include "com/project/slot_car_racing/cars/PerfectCar.hpp"
#include "com/project/slot_car_racing/cars/ReplayCar.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "com/project/slot_car_racing/race/SlideRule.hpp"
#include "com/project/slot_car_racing/tracks/Drift.hpp"
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Driving : public RaceTest {
protected:
    Driving() { useTrack(ovalXml(4)); }
};

TEST_F(Driving, TheSoonerTheFirstPressTheGreaterTheTurboUnlessItJumpsTheStart) {
    // The first tick pressed and the speed right after it. Each tick of delay costs 0.38333 of the
    // turbo: tick 1 gives 19 times that, tick 5 gives 15 times and tick 19 once. A press from the
    // very start earns only the usual 0.2 of a tick.
    const std::pair<int, double> cases[] = {{0, 0.2}, {1, 7.28333}, {5, 5.75}, {19, 0.38333}, {25, 0}};
    for (const auto& [firstTick, speed] : cases) {
        start(4, {{1}});
        run(firstTick, false);
        run(1, true);
        EXPECT_NEAR(rig->car(1).speed(), speed, 1e-5) << firstTick;
        EXPECT_EQ(rig->snapshot(1).position, 0) << "a tick's speed moves the car in the next";

        run(1, true);
        EXPECT_NEAR(rig->car(1).speed(), speed + 0.2, 1e-5);
        EXPECT_NEAR(rig->snapshot(1).position, speed, 1e-5);
    }
}

TEST_F(Driving, EachLaneOfACurveHasItsOwnLimit) {
    struct Case {
        int rails;
        double radius;
        bool held;
        // At 0.01 below this speed the car never slides; at 0.01 above it, it slides in the tick
        // given next. Where that is 0, it holds on even then.
        double limit;
        int slidesInTick; ///< 0 for never
    };
    const Case cases[] = {
        {4, 27, true, 5.175, 2}, {4, 27, false, 7.475, 2},   {4, 51, true, 7.475, 4},
        {4, 75, true, 8.625, 6}, {4, 99, true, 10.925, 301}, {4, 51, false, 11.4, 0},
        {2, 19, true, 5.75, 2},  {2, 19, false, 8.05, 2},    {2, 43, true, 8.05, 3},
        {2, 43, false, 11.4, 0},
    };

    for (const auto& [rails, radius, held, limit, slidesInTick] : cases) {
        useTrack(ovalXml(rails));
        // Prepared but not started, so the snapshot can be set by hand and no tick changes it.
        rig->prepare(4, {{1}});
        SlotCarsRaceSnapshot& snapshot = rig->snapshot(1);
        snapshot.curveRadius = radius;
        snapshot.trackBrickLength = 100;
        snapshot.car->accelerating = held;
        const auto firstSlide = [&](double speed) {
            snapshot.car->setSpeed(speed);
            // Reaches beyond the slowest slide in the table, which comes in tick 301.
            for (int tick = 1; tick < 400; ++tick) {
                if (losesGrip(snapshot, false)) {
                    return tick;
                }
            }
            return 0;
        };

        SCOPED_TRACE(radius);
        EXPECT_EQ(firstSlide(limit - 0.01), 0);
        EXPECT_EQ(firstSlide(limit + 0.01), slidesInTick);
        // With a brick length of 100 the position reads as a percentage, and 76 is just past three
        // quarters.
        snapshot.positionOnTrackBrick = 76;
        EXPECT_EQ(firstSlide(limit + 0.01), 0) << "in the last quarter of the brick";
    }
}

TEST_F(Driving, ASlideThrowsTheCarOffAndPutsItBackWhereItLeft) {
    start(4, {{3}});
    // Held by reference, as the list is filled while the race runs.
    const auto& slides = ticksOf(SlotCarsEvent::CAR_SLIDE);
    const auto& putBacks = ticksOf(SlotCarsEvent::CAR_SLIDE_END);
    const Car& car = rig->car(3);
    run(1, false);
    // No tick passes here; it only presses the throttle, so that the wait below runs with it held.
    run(0, true);
    ASSERT_TRUE(host.runUntil([&] { return !slides.empty(); }));
    const double position = rig->snapshot(3).position;
    const Point left{car.x(), car.y()};

    // The throw lasts 48 ticks. This stops one short of the end, with the car 150 away from where
    // it left and turned by about a turn and a quarter.
    run(47, true);
    EXPECT_NEAR(std::hypot(car.x() - left.x, car.y() - left.y), 150, 1e-6);
    EXPECT_GT(car.TL_skin->rotation(), 449);

    run(1, true);
    EXPECT_THAT(putBacks, ElementsAre(slides.front() + 48));
    EXPECT_EQ(rig->snapshot(3).position, position);
    EXPECT_EQ((Point{car.x(), car.y()}), left);
    EXPECT_EQ(car.TL_skin->rotation(), 0);
    // The gain of a single tick: the car starts again from rest, with the throttle already held.
    EXPECT_EQ(car.speed(), 0.2);
    EXPECT_EQ(car.suspendSlidingFor, 49);
}

TEST_F(Driving, AGhostLiftsOnAWarningAsOftenAsItsSkillSaysButNeverInAChallenge) {
    struct Case {
        GameMode mode;
        std::optional<double> skill;
        double luck;
        bool slides;
        int lift;
    };
    const Case cases[] = {
        {GameMode::SinglePlayer, 0.2, 0.28, false, 23},
        {GameMode::SinglePlayer, 0.2, 0.29, true, 0},
        {GameMode::MultiPlayer, std::nullopt, 0.99, false, 0},
        {GameMode::Challenge, std::nullopt, 0, true, 0},
    };
    const auto& warnings = ticksOf(SlotCarsEvent::CAR_WILL_SLIDE);

    for (const Case& given : cases) {
        Vars::gameMode = given.mode;
        // Fixes the draw, so that the outcome is not left to chance. At a skill of 0.2 a draw of
        // 0.28 still makes the ghost lift, for 23 ticks, while 0.29 lets it slide.
        host.runtime().setRandomSource([&] { return given.luck; });
        start(4, {{1}, {3, std::string(200, '1')}});
        rig->car(3).skill = given.skill;

        // The list goes on growing over the cases, so each one waits for a warning beyond those
        // already heard.
        const std::size_t heard = warnings.size();
        ASSERT_TRUE(host.runUntil([&] { return warnings.size() > heard; }));
        EXPECT_EQ(rig->snapshot(3).slidingFrames > 0, given.slides) << given.luck;
        EXPECT_EQ(rig->car(3).frameDecelerating, given.lift) << given.luck;
    }
}

TEST_F(Driving, TheBuiltInDriverStartsOnItsCueAndGetsRound) {
    start(4, {{1}, {2, ""}, {3, ""}});
    rig->car(2).skill = rig->car(3).skill = 0.3;
    // Holds car 3 back until the fifth tick. Its turbo is then 6.13333, four steps of 0.38333 less
    // than the 7.66667 that car 2 gets in the first.
    rig->car(3).frameDecelerating = 5;

    run(1, false);
    EXPECT_NEAR(rig->car(2).speed(), 7.66667, 1e-5);
    run(3, false);
    EXPECT_EQ(rig->car(3).speed(), 0);
    run(1, false);
    EXPECT_NEAR(rig->car(3).speed(), 6.13333, 1e-5);
    // Two are enough, because nobody presses for car 1.
    EXPECT_TRUE(host.runUntil([&] { return manager().carsCompletedRace == 2; }, 120'000));
}

TEST_F(Driving, ThePerfectCarRacesAloneAndNeverSlides) {
    useTrack(ovalXml(2));
    // Replaced before the start, in the place of rail 1, since cars are stored from 0 and rails
    // count from 1.
    rig->cars[0] = std::make_shared<PerfectCar>(0);
    start(4, {{1}, {2, ""}});
    const auto& slides = ticksOf(SlotCarsEvent::CAR_SLIDE);
    run(1000, true);

    EXPECT_TRUE(rig->car(1).raceCompleted);
    EXPECT_THAT(slides, IsEmpty());
    EXPECT_FALSE(rig->car(2).isRacing());
}

TEST_F(Driving, TheReplayCarIgnoresTheFingerAndRecordsNothing) {
    rig->cars[0] = std::make_shared<ReplayCar>(0);
    start(4, {{1}});
    // The press in the second tick brings the turbo of 7.28333. The replay then ends, and the car
    // loses 0.2 in the third tick although the finger is down.
    rig->car(1).replay = "01";
    run(2, false);
    run(1, true);

    EXPECT_NEAR(rig->car(1).speed(), 7.08333, 1e-5);
    EXPECT_EQ(rig->car(1).replay, "01");
}

TEST_F(Driving, OfTwoPeopleWhoMeetOnACrossingTheOneInFrontIsKnockedOff) {
    struct Case {
        std::vector<race::Entrant> entrants;
        bool stillPressing;
        // Knocked is listed by rail, and empty braces mean nobody. Rails 2 and 3 do not meet, and
        // a car driven by a replay knocks nobody off and is not knocked off.
        std::array<bool, 4> knocked;
    };
    const Case cases[] = {
        {{{1}, {2}}, true, {false, true, false, false}},     {{{3}, {4}}, true, {false, false, false, true}},
        {{{1}, {2}}, false, {false, true, false, false}},    {{{2}, {3}}, true, {}},
        {{{1}, {2, "0" + std::string(100, '1')}}, true, {}},
    };

    for (const auto& [entrants, stillPressing, knocked] : cases) {
        start(4, entrants);
        run(1, false);
        // The second entrant is the one in front. It is followed until it has passed the crossing
        // or started to slide.
        const SlotCarsRaceSnapshot& leader = rig->snapshot(entrants[1].rail);
        while (leader.position < 465 && leader.slidingFrames == 0) {
            const bool held = leader.position < 390 || stillPressing;
            race::RaceRig::setThrottle(2, held);
            run(1, held);
        }

        for (int rail = 1; const bool expected : knocked) {
            SCOPED_TRACE(testing::Message() << "rail " << rail << " with " << entrants[0].rail << " racing");
            EXPECT_EQ(rig->car(rail).affectedByOpponents, expected);
            // Whoever has let go by the crossing is still marked as affected but stays on the
            // track.
            EXPECT_EQ(rig->snapshot(rail).slidingFrames > 0, expected && stillPressing);
            ++rail;
        }
    }
}

TEST(Drift, SwingsOutSnapsAcrossAndStraightens) {
    struct Case {
        int rightArc;
        double radius, speedShare, from, to;
    };
    // The sign of rightArc is the side of the curve and 0 is a straight, whose NAN radius must not
    // enter the result. One more step of 4.38 would take 43.8 past 45, where the angle stops. On
    // the straight 20 shrinks by 5, and -7 goes to 0.
    const Case cases[] = {
        {1, 27, 1, 0, 4.38},  {1, 27, 1, 43.8, 45}, {-1, 27, 0.5, 0, -4.38}, {-1, 27, 0.5, -30, -24},
        {1, 99, 1, -30, -10}, {1, 99, 1, -21, 0},   {0, NAN, 1, 20, 15},     {0, NAN, 1, -7, 0},
    };
    for (const auto& [rightArc, radius, speedShare, from, to] : cases) {
        SlotCarsRaceSnapshot snapshot;
        snapshot.rightArc = rightArc;
        snapshot.curveRadius = radius;
        EXPECT_NEAR(nextDriftAngle(from, speedShare, snapshot), to, 1e-9) << from;
    }
}

TEST_F(Driving, APictureTurnsAboutItsPinOnlyWhenRendered) {
    Vars::OS = "ios";
    for (const auto& [deviceType, pin] : {std::pair{"tablet", Point{100, 50}}, {"phone", {133.75, 71.875}}}) {
        Vars::deviceType = deviceType;
        const auto skin = Car::getCarSkin(1);
        skin->setPosition({100, 50});
        skin->setRotation(90);
        // Position and rotation are only noted until render, so the matrix is still the identity.
        EXPECT_EQ(skin->matrix(), Matrix());

        skin->render();
        // The pin is at (11, 10) in the picture. This point lies 10 above it, and the quarter turn
        // brings it 10 to the right at the same height.
        const Point nose = skin->localToGlobal({11, 0});
        EXPECT_NEAR(nose.x, pin.x + 10, 1e-9);
        EXPECT_NEAR(nose.y, pin.y, 1e-9);
    }
}

TEST(ReplayText, RunsOfFiveOrMoreAreGrouped) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"1111", "1111"}, {"000001", "(0x5)1"}, {"0110000011111", "011(0x5)(1x5)"}};
    for (const auto& [ticks, compact] : cases) {
        EXPECT_EQ(compactReplay(ticks), compact);
        EXPECT_EQ(expandReplay(compact), ticks);
        // Text without groups passes through unchanged, so plain replays can be read as well.
        EXPECT_EQ(expandReplay(ticks), ticks);
    }
}

TEST(ReplayText, BrokenGroupsAddNothingAndAbsurdOnesAreRefused) {
    // A group that is unclosed or has no number is dropped, while the tick before it is kept.
    for (const char* broken : {"0(1)", "0(1x)", "0()", "0(1x5", "0(1xfive)", "0(", "0(1x-)"}) {
        EXPECT_EQ(expandReplay(broken), "0") << broken;
    }
    // The limit of 126000 ticks holds for the whole text: a full group and one more tick are
    // already refused. A count too big for an integer is refused too, not wrapped round.
    for (const char* absurd : {"(1x-1)", "(1x126001)", "(1x126000)0", "(0x99999999999999999999999)"}) {
        EXPECT_EQ(expandReplay(absurd), std::nullopt) << absurd;
    }
    EXPECT_THAT(expandReplay("(1x126000)").value(), SizeIs(126000));
}

} // namespace
} // namespace rampiro
