/*
 * Races the recorded ghosts and the computed best races on the real tracks, and checks that times,
 * rails and unlock targets agree. The best race of each rail serves as the yardstick: rails must
 * be nearly equal, targets must lie a little above it, and each recorded pace must be slower by
 * its set share. The library has to be loaded before a track or replay is taken from it.
 */
#include "com/project/Unlocks.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "com/project/slot_car_racing/cars/Replays.hpp"
#include "race/BestRace.hpp"
#include "race/GhostDriver.hpp"
#include "support/HeadlessTest.hpp"

#include <set>

namespace rampiro::race {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The best time from each rail, as raced and not only as reckoned.
std::vector<int> bestTimes(RaceRig& rig, int laps) {
    std::vector<int> times;
    for (int rail = 1; rail <= rig.numberOfRails(); ++rail) {
        // The search returns a replay that carries its own time. Driving it again shows that the
        // simulation really reaches that time.
        const std::string replay = findBestRace(rig, laps, rail);
        times.push_back(timeOf(replay));
        EXPECT_EQ(rig.drive(laps, rail, replay), times.back());
    }
    return times;
}

void expectFair(const std::vector<int>& bestTimes) {
    const auto [fastest, slowest] = std::minmax_element(bestTimes.begin(), bestTimes.end());
    // The slowest rail may lose at most one percent: with a fastest time of 20000, the slowest may
    // take 20200. The list must not be empty, as both iterators are dereferenced.
    EXPECT_LE(*slowest, *fastest * 1.01);
}

void expectHardButReachable(int target, const std::vector<int>& bestTimes) {
    // For a target of 30000, the best times must lie between 25200 and 27900. A lower best would
    // make the target too easy, and a higher one would leave too little room for mistakes.
    EXPECT_THAT(bestTimes, testing::Each(AllOf(Ge(0.84 * target), Le(0.93 * target))));
}

class GameTrack : public HeadlessTest, public testing::WithParamInterface<int> {
protected:
    std::string libraryText(const std::string& kind) {
        host.loadLibrary();
        return std::string(host.library().text("Track" + std::to_string(GetParam()) + kind).value());
    }

    // Both members load their text through the host, which the base class has already constructed
    // by then.
    RaceRig rig{host, libraryText("Configuration")};
    std::vector<RecordedRace> races = Replays::parse(libraryText("Replays"));
};

TEST_P(GameTrack, GhostsFinishInTheirRecordedTimesWithoutSlidingOrFluttering) {
    // The count is checked first, because an empty list would let the loop below pass without a
    // single race.
    ASSERT_EQ(races.size(), 2 * PACES.size() * static_cast<std::size_t>(rig.numberOfRails()));
    rig.manager().addEventListener(
        SlotCarsEvent::CAR_WILL_SLIDE,
        [](const SlotCarsEvent& event) { EXPECT_FALSE(event.slotCarsRaceSnapshot->car->accelerating); },
        {.priority = 1});

    for (const RecordedRace& race : races) {
        SCOPED_TRACE(testing::Message() << race.laps << " laps, rail " << race.rail << ", " << race.pace);
        // The ghost gets a rival without a replay on another rail: rail 1 is paired with 2, 2 with
        // 1 and 3 with 2.
        rig.prepare(race.laps, {{race.rail % 2 + 1}, {race.rail, expandReplay(race.replay).value()}});
        rig.countDown();
        ASSERT_TRUE(host.runUntil([&] { return rig.car(race.rail).raceCompleted; }, race.time + 100));
        EXPECT_EQ(static_cast<int>(rig.snapshot(race.rail).raceTiming), race.time);

        // Only the part from the first long press to the last closing bracket counts, so the wait
        // at the start and the tail are left out. In between, a bare digit after a bracket is a
        // short run: "(1x20)0(1x9)" fails, and "(1x20)(0x6)(1x9)" passes.
        const std::size_t firstPress = race.replay.find("(1x");
        const std::string presses = race.replay.substr(firstPress, race.replay.rfind(')') - firstPress);
        EXPECT_THAT(presses, testing::Not(testing::ContainsRegex("[)][01]")))
            << "a touch of under five ticks";
    }
}

TEST_P(GameTrack, RailsAreFairAndPacesAndUnlockTimesFollowFromTheBestRace) {
    const std::vector<int> best = bestTimes(rig, 4);
    expectFair(best);

    for (const Unlocks& unlocks : {TRACK_UNLOCKS, CAR_UNLOCKS}) {
        for (const Unlock& unlock : unlocks) {
            if (unlock.trackId == GetParam()) {
                expectHardButReachable(unlock.time, best);
            }
        }
    }

    for (const RecordedRace& race : races) {
        const auto* pace =
            std::find_if(PACES.begin(), PACES.end(), [&](Pace p) { return p.name == race.pace; });
        ASSERT_NE(pace, PACES.end());
        // The best times are for 4 laps, so they are scaled to the recorded distance: a best of
        // 40000 becomes 80000 over 8 laps, and a recording of 84000 is then slower by 0.05. Rails
        // count from 1 and the list from 0.
        const double bestOverTheDistance = best.at(static_cast<std::size_t>(race.rail - 1)) * race.laps / 4.0;
        EXPECT_NEAR(race.time / bestOverTheDistance - 1, pace->slowerBy, 0.025)
            << race.laps << " " << race.rail;
    }
}

// The end of Range is exclusive, hence the 1 that is added to include the last track.
INSTANTIATE_TEST_SUITE_P(All, GameTrack, testing::Range(1, Vars::numberOfTracks + 1),
                         testing::PrintToStringParamName());

using Races = HeadlessTest;

TEST_F(Races, TheContestTracksAreFairAndTheirGoodTimesReachable) {
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        host.loadLibrary("assets/modules/track" + std::to_string(id) + ".rmod");
        RaceRig rig(host, host.library().text("ContestTrack" + std::to_string(id) + "Configuration").value());
        const std::vector<int> best = bestTimes(rig, 6);
        expectFair(best);
        expectHardButReachable(Vars::goodTiming(id).value(), best);
    }
}

TEST_F(Races, AGhostGetsAnyOfTheThreeRacesOfItsTrackDistanceAndRail) {
    host.loadLibrary();
    std::set<std::string> replays;
    // If the three replays are equally likely, 30 draws miss one of them about once in 64000 runs.
    for (int draw = 0; draw < 30; ++draw) {
        replays.insert(Replays::getRandomReplay(4, 8, 2));
    }

    RaceRig rig(host, host.library().text("Track4Configuration").value());
    EXPECT_EQ(replays.size(), 3U);
    for (const std::string& replay : replays) {
        EXPECT_EQ(rig.drive(8, 2, replay), timeOf(replay));
    }
    EXPECT_EQ(Replays::getRandomReplay(4, 8, 3), "");
    EXPECT_EQ(Replays::getRandomReplay(19, 4, 1), "");
}

} // namespace
} // namespace rampiro::race
