/*
 * Drives the race engine through countdowns, pauses, finishes, touch control, remote cars and
 * start lights, and checks ticks, events and ranks. The fixture lays a four-lane oval; a test then
 * prepares or starts a race through the rig and lets the headless host advance by frames or
 * milliseconds. The manager is a shared instance, and lists from ticksOf fill through listeners on
 * it, so they must be requested before the ticks they are to record. In a replay one character
 * stands for one tick, with 1 for a held throttle.
 */
#include "RaceTest.hpp"
#include "com/project/slot_car_racing/cars/GhostCar.hpp"
#include "com/project/slot_car_racing/cars/UserCar.hpp"
#include "com/project/slot_car_racing/race/TrafficLights.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Slow enough for every curve.
std::string cautiousReplay() {
    // The start is 49 characters, 25 ticks of waiting and 24 of throttle, and then the throttle is
    // pulsed every other tick to hold a low speed. Adding pairs to an odd length ends at 2001
    // characters, not 2000.
    std::string replay = std::string(25, '0') + std::string(24, '1');
    while (replay.size() < 2000) {
        replay += "01";
    }
    return replay;
}

class RaceManager : public RaceTest {
protected:
    RaceManager() { useTrack(ovalXml(4)); }
};

TEST_F(RaceManager, TheClockCountsTicksAndIsCutNotRounded) {
    // 700 ticks make 20 seconds, so a tick lasts 1000 / 35 = 28.57 ms, which is cut to 28. Seven
    // ticks would be 200 ms on paper, but the floating-point result falls just below and is cut to
    // 199.
    const std::pair<int, int> cases[] = {{1, 28}, {7, 199}, {14, 399}, {21, 600}, {28, 799}, {700, 20000}};
    for (const auto& [ticks, milliseconds] : cases) {
        EXPECT_EQ(static_cast<int>(SlotCarsRaceManager::raceTimingOf(ticks)), milliseconds) << ticks;
    }
}

TEST_F(RaceManager, TheCountdownWaitsForThePlayersAndAPauseRepeatsItsStep) {
    rig->prepare(4, {{1}});
    std::vector<std::pair<int, double>> steps;
    manager().addEventListener(SlotCarsEvent::RACE_START_COUNTDOWN, [&](const SlotCarsEvent& event) {
        // The step is announced for the cars separately, so filtering on one car keeps a single
        // entry per step. Car 4 is not an entrant here and still hears the countdown.
        if (event.slotCarsRaceSnapshot->car == &rig->car(4)) {
            steps.emplace_back(event.data.secondsMissing, host.runtime().now());
        }
    });
    const auto& starts = ticksOf(SlotCarsEvent::RACE_START);

    host.advance(10'000);
    manager().endPause();
    host.advance(2500);
    manager().pauseRace();
    host.advance(7500);
    manager().endPause();
    host.advance(3100);

    using Step = std::pair<int, double>;
    // The first step comes a full second after the pause ends at 10,000. The pause at 12,500
    // interrupts the second that leads to step 2, and after resuming at 20,000 that second is
    // waited out from its beginning, giving 21,000 rather than 20,500.
    EXPECT_THAT(steps, ElementsAre(Step(4, 11'000), Step(3, 12'000), Step(2, 21'000), Step(1, 22'000),
                                   Step(0, 23'000)));
    EXPECT_THAT(starts, SizeIs(4));
    EXPECT_EQ(manager().raceStatus(), RACE_RUNNING);
}

TEST_F(RaceManager, APauseJustAsTheLightsGoOutHoldsTheRace) {
    start(4, {{1}, {2, "0111111111"}});
    manager().pauseRace();
    host.advance(5000);
    EXPECT_EQ(manager().framePassedFromStart, 0);
    // Position 1 is where car 2 waits at the start. Its replay asks for throttle from the second
    // tick on, so any tick slipping through the pause could move it.
    EXPECT_EQ(rig->snapshot(2).position, 1);

    manager().endPause();
    host.runFrames(100);
    EXPECT_EQ(manager().framePassedFromStart, 100);
    EXPECT_TRUE(manager().publicRaceIsRunning());
}

TEST_F(RaceManager, ClosingDuringTheCountdownStartsNothing) {
    rig->prepare(4, {{1}});
    const auto& starts = ticksOf(SlotCarsEvent::RACE_START);
    manager().endPause();
    // Four of the five steps have passed after 4.5 seconds. The last, due at 5 seconds, would
    // start the race, so closing has to cancel a step already under way.
    host.advance(4500);
    manager().closeRace();
    host.advance(5000);

    EXPECT_THAT(starts, IsEmpty());
    EXPECT_EQ(manager().raceStatus(), RACE_STOPPED);
}

TEST_F(RaceManager, TheRaceEndsWithTheLastPersonWhateverTheGhostsDo) {
    const std::string replay = cautiousReplay();
    start(1, {{1}, {2, std::string(30, '0') + replay}, {3, replay}});
    const auto& finishes = ticksOf(SlotCarsEvent::RACE_END);
    const auto& ends = ticksOf(SlotCarsEvent::RACE_COMPLETED_FROM_ALL_PLAYERS);
    // The loop runs on for 70 ticks after the end, well beyond the 30 ticks by which car 2 lags,
    // to show that the end holds for a ghost still on its way. If the race did not end, at() would
    // throw after the last character of the replay.
    for (std::size_t tick = 0; manager().framePassedFromEnd < 70; ++tick) {
        run(1, replay.at(tick) == '1');
    }

    ASSERT_THAT(finishes, SizeIs(2));
    // Player 1 finishes behind car 3, so the last finish recorded is the player's.
    const int lastTick = finishes.back();
    EXPECT_THAT(ends, ElementsAre(lastTick));
    EXPECT_EQ(manager().raceStatus(), RACE_ENDED);
    // Ticks count from 0 and the counter moves on after the events of a tick, so a finish heard at
    // tick n leaves n + 1 ticks passed and n + 1 characters in the replay.
    EXPECT_EQ(manager().framePassedFromStart, lastTick + 1);
    EXPECT_EQ(rig->car(1).replay, replay.substr(0, static_cast<std::size_t>(lastTick) + 1));
    EXPECT_EQ(rig->snapshot(1).raceTiming, SlotCarsRaceManager::raceTimingOf(lastTick));
    EXPECT_EQ(rig->car(1).speed(), 0);
    EXPECT_FALSE(rig->car(2).raceCompleted);
    EXPECT_EQ(rig->snapshot(4).position, 3) << "a car without a picture stays where it is";
    EXPECT_EQ(Vars::getPlayerRank(3), 1);
    EXPECT_EQ(Vars::getPlayerRank(1), 2);
}

TEST_F(RaceManager, TheFinishingTickAnnouncesItsEventsInOrder) {
    start(1, {{1}, {2, "0"}});
    // The first lap of car 1 is 1420 long, so 1500 is already past the line and the next tick
    // finishes the single lap.
    rig->snapshot(1).position = 1500;
    std::vector<std::string> heard;
    for (const std::string_view type :
         {SlotCarsEvent::REPLAY_MANAGEMENT, SlotCarsEvent::RACE_ENTER_FRAME, SlotCarsEvent::LAP_COMPLETED,
          SlotCarsEvent::RACE_END, SlotCarsEvent::RACE_COMPLETED_FROM_ALL_PLAYERS}) {
        manager().addEventListener(type, [&](const SlotCarsEvent& event) {
            heard.push_back(event.type() + " " + event.slotCarsRaceSnapshot->car->name());
        });
    }
    host.runFrames(1);

    // The cars are handled one after the other, with all events of the first before those of the
    // second. The end of the race is announced after the last car, and therefore carries the
    // second car although the first one caused it.
    EXPECT_THAT(heard, ElementsAre("replayManagement firstCar", "raceEnterFrame firstCar",
                                   "lapCompleted firstCar", "raceEnd firstCar", "replayManagement secondCar",
                                   "raceEnterFrame secondCar", "raceCompletedFromAllPlayers secondCar"));
}

TEST_F(RaceManager, ARaceDrivenByTouchesReplaysAsAChallengeGhostToTheSameTick) {
    const auto& slides = ticksOf(SlotCarsEvent::CAR_SLIDE);
    rig->prepare(4, {{3}});
    manager().endPause();
    host.input().fingerDown(1, {100, 100});
    host.runUntil([&] { return manager().framePassedFromStart == 1; });
    EXPECT_EQ(rig->car(3).speed(), 0.2) << "the finger was down before the lights went out";

    // The presses vary without chance, so that a run can be repeated: held for 20 to 69 ticks,
    // released for 1 to 13. Press 8, for example, holds for 20 + 56 % 50 = 26 ticks and releases
    // for 1 + 40 % 13 = 2.
    for (int press = 0; !rig->car(3).raceCompleted; ++press) {
        host.runFrames(20 + press * 7 % 50);
        host.input().fingerUp(1, {100, 100});
        host.runFrames(1 + press * 5 % 13);
        host.input().fingerDown(1, {100, 100});
    }
    const std::string recorded = rig->car(3).asUserCar()->optimizedReplay();
    const double time = rig->snapshot(3).raceTiming;
    // A copy is needed because slides refers to a live list whose listener may go on recording
    // during the ghost's race.
    const std::vector<int> playersSlides = slides;
    ASSERT_GE(playersSlides.size(), 3U);

    Vars::gameMode = GameMode::Challenge;
    start(4, {{1}, {3, UserCar::deoptimizeReplay(recorded)}});
    const auto& ghostsSlides = ticksOf(SlotCarsEvent::CAR_SLIDE);
    ASSERT_TRUE(host.runUntil([&] { return rig->car(3).raceCompleted; }, 120'000));
    EXPECT_EQ(rig->snapshot(3).raceTiming, time);
    EXPECT_EQ(ghostsSlides, playersSlides);
}

TEST_F(RaceManager, AFingerThrottlesThePlayerOfItsQuarter) {
    struct Case {
        std::array<bool, 4> active;
        std::array<int, 4> playerOfQuarter;
    };
    // The points sit on both sides of the dividing lines: 640 still belongs to the left half and
    // 400 to the upper one. The order is upper left, lower left, upper right, lower right.
    const Point quarters[] = {{640, 400}, {640, 401}, {641, 400}, {641, 401}};
    // A 0 means that nobody reacts, since no player has that id. With three players the third
    // takes the upper left quarter, whether that is player 3 or player 4, and the upper right
    // stays unused.
    const Case cases[] = {
        {{true, false, false, false}, {1, 1, 1, 1}}, {{true, true, false, false}, {1, 1, 2, 2}},
        {{true, true, true, false}, {3, 1, 0, 2}},   {{true, true, false, true}, {4, 1, 0, 2}},
        {{true, true, true, true}, {3, 1, 4, 2}},
    };
    start(4, {{1}});

    for (const auto& [active, playerOfQuarter] : cases) {
        for (std::size_t slot = 0; slot < 4; ++slot) {
            Vars::players[slot].active = active[slot];
        }
        for (std::size_t quarter = 0; quarter < 4; ++quarter) {
            host.input().fingerDown(1, quarters[quarter]);
            for (const PlayerSlot& player : Vars::players) {
                EXPECT_EQ(player.touchPointID != -1, player.id == playerOfQuarter[quarter])
                    << Vars::numberOfPlayers() << " players, quarter " << quarter;
            }
            // The finger is lifted elsewhere on purpose: a release is matched by the finger's id,
            // not by its place. A throttle left held would fail the check of the next quarter.
            host.input().fingerUp(1, {5, 5});
        }
    }
}

TEST_F(RaceManager, InTheTestModeOneClickThrottlesEveryPlayer) {
    Vars::localBrixoTesting = true;
    start(4, {{1}, {2}, {3}, {4}});
    host.input().mouseDown({5, 5});
    EXPECT_THAT(Vars::players, testing::Each(testing::Field(&PlayerSlot::touchPointID, testing::Gt(0))));
    host.input().mouseUp({5, 5});
    EXPECT_THAT(Vars::players, testing::Each(testing::Field(&PlayerSlot::touchPointID, -1)));
}

TEST_F(RaceManager, TheLastFingerDownHasTheThrottleAndAPauseTakesItAway) {
    const auto held = [] { return Vars::player(1).touchPointID != -1; };
    start(4, {{1}});
    host.input().fingerDown(1, {10, 10});
    host.input().fingerDown(2, {20, 20});
    // Finger 2 took the throttle over from finger 1, so lifting finger 1 must not release it.
    host.input().fingerUp(1, {10, 10});
    EXPECT_TRUE(held());

    manager().pauseRace();
    // A touch during the pause does not count, even if the finger stays down until the race
    // resumes.
    host.input().fingerDown(3, {30, 30});
    manager().endPause();
    EXPECT_FALSE(held());
}

TEST_F(RaceManager, ARemoteCarFollowsItsReportedSpeedWithoutJumpsAndCoastsPastTheLine) {
    rig->cars[1] = std::make_shared<GhostCar>(1);
    start(1, {{1}, {2, ""}});

    double position = 0;
    for (int tick = 0; tick < 150; ++tick) {
        manager().validateGhostCar(tick < 60 ? 8 : 6);
        host.runFrames(1);
        // A centre of 9 with a tolerance of 9.001 allows steps from about 0 to 18, so the car
        // neither moves back nor leaps. This matters at tick 60, when the report falls from 8 to 6
        // and 6 * 60 = 360 lies behind 8 * 59 = 472.
        EXPECT_NEAR(rig->snapshot(2).position - position, 9, 9.001) << tick;
        position = rig->snapshot(2).position;
    }
    // The reported speed acts as an average since the start: at 6 the car belongs at 6 * 149 =
    // 894, whatever was reported earlier.
    EXPECT_NEAR(position, 6 * 149, 1);

    manager().invalidateGhostCar();
    host.runFrames(5);
    EXPECT_EQ(rig->snapshot(2).position, position);

    manager().validateGhostCar(6);
    host.runFrames(500);
    EXPECT_TRUE(rig->snapshot(2).raceIsJustFinished);
    EXPECT_EQ(rig->snapshot(2).lap, 1);
    EXPECT_EQ(rig->car(2).speed(), 0);
    EXPECT_EQ(manager().userRank(), 2);
}

TEST_F(RaceManager, TheLightsFillUpGoOutAndAreBackForARetry) {
    host.library().registerClass<TrafficLights>("TrafficLights");
    host.library().addLayouts(Xml::parse(R"(<layouts><symbol name="TrafficLights">
        <group name="light1"/><group name="light2"/><group name="light3"/></symbol></layouts>)"));
    const auto lights = host.library().create<Sprite>("TrafficLights");
    const auto look = [&] {
        std::string lamps;
        for (const auto& lamp : lights->children()) {
            lamps += lamp->visible() ? 'O' : '.';
        }
        return lights->visible() ? lamps : "hidden";
    };

    rig->prepare(4, {{1}});
    manager().endPause();
    // The extra 100 ms place every look shortly after a step instead of exactly on it.
    host.advance(100);
    for (const char* expected : {"...", "...", "..O", ".OO", "OOO", "...", "hidden"}) {
        EXPECT_EQ(look(), expected);
        host.advance(1000);
    }

    // The second race is prepared at once after the first has started, while the lights of the
    // first are still due to be hidden. Two seconds later that pending hiding must not have
    // touched the new lights.
    start(4, {{1}});
    rig->prepare(4, {{1}});
    host.advance(2000);
    EXPECT_EQ(look(), "...") << "the race before was closed within a second of its start";
}

} // namespace
} // namespace rampiro
