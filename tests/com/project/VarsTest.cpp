/*
 * Checks the game's shared static state: rail draws, unlocking, ranks, race times, car choice,
 * track pictures and launch parameters. The tests set fields of Vars or LaunchVars directly and
 * read what their functions return, and within a test later steps build on the state left by
 * earlier ones. Random choices are drawn hundreds of times and compared as sets.
 */
#include "com/project/Vars.hpp"

#include "com/project/LaunchVars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"
#include "framework/localization/Localizator.hpp"
#include "support/HeadlessTest.hpp"

#include <set>

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GameState : public HeadlessTest {
protected:
    /// Every assignment that comes up in many draws.
    static std::set<std::array<int, 4>> assignments(GameMode mode, int rails,
                                                    std::optional<int> opponentsRail = {}) {
        Vars::gameMode = mode;
        Vars::trackNumberOfRails = rails;
        Vars::player(2).rail = opponentsRail;
        std::set<std::array<int, 4>> seen;
        // With 24 equally likely outcomes, the chance that 500 draws miss one is about 24 x
        // (23/24)^500, or 1 in 70 million.
        for (int draw = 0; draw < 500; ++draw) {
            Vars::assignRails();
            seen.insert(Vars::assignedRails);
        }
        return seen;
    }
};

TEST_F(GameState, RailsAreDrawnButAnOpponentKeepsTheRailOfItsRecording) {
    using Rails = std::array<int, 4>;
    // Four rails for four players can be dealt in 4 x 3 x 2 x 1 = 24 ways. In the other modes
    // below, just the first two places are filled and the rest hold -1.
    EXPECT_EQ(assignments(GameMode::MultiPlayer, 4).size(), 24U);
    EXPECT_THAT(assignments(GameMode::SinglePlayer, 2),
                ElementsAre(Rails{1, 2, -1, -1}, Rails{2, 1, -1, -1}));
    EXPECT_THAT(assignments(GameMode::Challenge, 2, 1), ElementsAre(Rails{2, 1, -1, -1}));
    EXPECT_THAT(assignments(GameMode::Challenge, 4, 3),
                ElementsAre(Rails{1, 3, -1, -1}, Rails{2, 3, -1, -1}, Rails{4, 3, -1, -1}));
    // A two-rail track has no rail 4, so the recording's rail is ignored and both rails are drawn.
    EXPECT_THAT(assignments(GameMode::Challenge, 2, 4),
                ElementsAre(Rails{1, 2, -1, -1}, Rails{2, 1, -1, -1}));
}

TEST_F(GameState, WinsAndFourLapTimesUnlockTracksAndCars) {
    StoredPlayer& record = Vars::sharedObjectPlayersData.emplace_back();
    record.trackTimes.resize(18);
    const auto locked = [](bool (*isFree)(int)) {
        std::vector<int> ids;
        // The range runs past the real ids on both sides; those outside count as free and so are
        // missing from the lists below.
        for (int id = -1; id < 30; ++id) {
            if (!isFree(id)) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    EXPECT_THAT(locked(Vars::playerCanPlayThisTrack), ElementsAre(7, 9, 11, 13, 15, 18));
    EXPECT_THAT(locked(Vars::playerCanUseThisCar), ElementsAre(12, 14, 17, 19, 23, 24));
    EXPECT_TRUE(Vars::playerCanUseThisCar(Vars::EMPTY_UINT));

    record.wins = 20;
    record.trackTimes[2] = {.fourLaps = 32501, .eightLaps = 100};
    record.trackTimes[11].fourLaps = 33500;
    // Index 15 is track 16, and 30000 ms is exactly the limit that the next test reads for car 24:
    // equalling it is enough.
    record.trackTimes[15].fourLaps = 30000;
    EXPECT_THAT(locked(Vars::playerCanPlayThisTrack), ElementsAre(7, 9, 18));
    EXPECT_THAT(locked(Vars::playerCanUseThisCar), ElementsAre(12, 17));
}

TEST_F(GameState, ALockedThingSaysHowToEarnIt) {
    EXPECT_EQ(Vars::getBlockedTrackText(7),
              R"(Win at least <font color="#de4713">30 races</font><br> to unlock this track)");
    EXPECT_EQ(Vars::getBlockedCarText(24),
              R"(Beat <font color="#de4713">00'30"000</font> on <font color="#de4713">")" +
                  Localizator::text("track16Name") + R"("</font> to unlock this car)");
    EXPECT_EQ(Vars::getBlockedCarText(1), "");
}

TEST_F(GameState, MoreLapsComeFirstThenWhoCompletedThemFirst) {
    // Keyed by lap, in order of completion. Player 1 led lap 1, but player 2 completed lap 2 first
    // and so ranks first. Player 3 has one lap, and player 4, with none, gets 0.
    Vars::lapsPassed[1] = {1, 2, 3};
    Vars::lapsPassed[2] = {2, 1};
    for (const auto& [playerId, rank] : {std::pair{2, 1}, {1, 2}, {3, 3}, {4, 0}}) {
        EXPECT_EQ(Vars::getPlayerRank(playerId), rank);
    }
}

TEST_F(GameState, RaceTimesAreWrittenToTheMillisecond) {
    // Fractions of a millisecond are cut, not rounded, so 199.99 gives 199. Minutes run on past
    // 59: 6,000,000 / 60,000 = 100.
    const std::pair<double, std::string> cases[] = {
        {0, "00'00\"000"}, {199.99, "00'00\"199"}, {61005, "01'01\"005"}, {6'000'000, "100'00\"000"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(Vars::convertRaceTiming(time), text);
    }

    PlayerSlot& opponent = Vars::player(2);
    opponent.ghostTime = 43720;
    EXPECT_EQ(Vars::getRaceTimeString(2), "");
    opponent.slotCarsRaceSnapshot = std::make_shared<SlotCarsRaceSnapshot>();
    opponent.slotCarsRaceSnapshot->raceTiming = 32500;
    EXPECT_EQ(Vars::getRaceTimeString(2), "00'32\"500");
    Vars::gameMode = GameMode::Challenge;
    // In Challenge mode the ghost's time goes before the snapshot's; outside it, the ghost's time
    // alone gave an empty text.
    EXPECT_EQ(Vars::getRaceTimeString(2), "00'43\"720");
}

TEST_F(GameState, PeopleSkipEachOthersCarsAndGhostsSkipEverybodys) {
    Vars::player(1).car = 1;
    Vars::player(2).car = 2;
    Vars::player(3) = {.id = 3, .car = 24, .active = true};

    EXPECT_EQ(Vars::getFirstUnusedCar(), 2);
    // Car 24 is player 3's and car 1 is player 1's, so the step from 23 wraps round to 2.
    EXPECT_EQ(Vars::getNextUnusedCar(23), 2);
    EXPECT_EQ(Vars::getPrevUnusedCar(2), 23);
    EXPECT_EQ(Vars::getPrevUnusedCar(Vars::EMPTY_UINT), 23);
    EXPECT_TRUE(Vars::isUsedCar(1));
    // The second argument names the player who asks, whose own car does not count as used.
    EXPECT_FALSE(Vars::isUsedCar(1, 1));

    std::set<int> drawn;
    for (int draw = 0; draw < 500; ++draw) {
        drawn.insert(Vars::getRandomUnusedCar());
    }
    // The random draw also leaves out player 2's car, which the calls above treat as free: 3 to 23
    // makes 21.
    EXPECT_EQ(drawn.size(), 21U);
    EXPECT_EQ(*drawn.begin(), 3);
    EXPECT_EQ(*drawn.rbegin(), 23);
}

TEST_F(GameState, TheBigTrackPictureFitsTheEditionsScreen) {
    host.loadLibrary();
    const std::tuple<const char*, const char*, Size> cases[] = {
        {"android", "tablet", {1280, 800}}, {"ios", "tablet", {1024, 768}}, {"ios", "phone", {960, 640}}};
    for (const auto& [system, deviceType, size] : cases) {
        Vars::OS = system;
        Vars::deviceType = deviceType;
        const auto picture = Vars::getTrackBigBitmapData(17);
        EXPECT_EQ((Size{picture->width(), picture->height()}), size);
        // Pictures are counted from 0, so 17 is the last of 18 and 18 gives null.
        EXPECT_EQ(Vars::getTrackBigBitmapData(18), nullptr);
    }
}

TEST_F(GameState, LaunchParametersAndThePagesQueryAreRead) {
    LaunchVars::store({{"mainModuleUrl", "other.rmod"}, {"lang", "it"}});
    EXPECT_EQ(LaunchVars::mainModuleUrl, "other.rmod");
    EXPECT_THAT(LaunchVars::varsUnknown, ElementsAre(Pair("lang", "it")));

    EXPECT_FALSE(LaunchVars::getQueryStringObject());
    std::string& address = host.system().pageFunctions["window.location.href.toString"];
    // "b?b" loses its question mark and, having no "=", gets no value; "c=2=3" keeps just the part
    // between the two signs.
    address = "http://host/?a=1&b?b&c=2=3";
    const LaunchVars::Query expected{{"a", "1"}, {"bb", std::nullopt}, {"c", "2"}};
    EXPECT_EQ(LaunchVars::getQueryStringObject(), expected);

    address = "http://host/";
    // The parsed query is remembered, so the changed address shows only when the argument true
    // forces a new reading.
    EXPECT_EQ(LaunchVars::getQueryStringObject(), expected);
    EXPECT_FALSE(LaunchVars::getQueryStringObject(true));
}

} // namespace
} // namespace rampiro
