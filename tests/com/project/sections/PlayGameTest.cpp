/*
 * Drives the race screen with a robot and checks what stands on it and what leads away from it. A
 * race waits under an overlay until its players confirm; it then runs, and a pause brings the
 * overlay back, so the tests go round that loop again and again. RaceOverlay enters the race in
 * its constructor, whereas OverlayButtons only unlocks the tracks and leaves the entering to its
 * test. The outcome is read from the global Vars, the one SlotCarsRaceManager and the bounds of
 * the parts on the stage.
 */
#include "../ScreenTest.hpp"
#include "com/project/Game.hpp"
#include "com/project/Unlocks.hpp"
#include "com/project/assets/CarSkin.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/assets/ReadyToStartPlayerPanel.hpp"
#include "com/project/sections/TrackFurniture.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/Track.hpp"

namespace rampiro {
namespace {

const std::string OVERLAY = "playGame/readyToStart";

// The flag picks the layout: with it, track 7 moves its lights from (360, 72) to (378, 98). The
// expected coordinates are even numbers throughout.
TEST(TrackFurniture, StandsOnEvenPixelsOfEitherLayout) {
    EXPECT_EQ(TrackFurniture::of(1, false).pauseButton, (Point{670, 258}));
    EXPECT_EQ(TrackFurniture::of(1, true).pauseButton, (Point{650, 262}));
    EXPECT_EQ(TrackFurniture::of(4, true).pauseButton.x, 678);
    EXPECT_EQ(TrackFurniture::of(7, false).trafficLights, (Point{360, 72}));
    EXPECT_EQ(TrackFurniture::of(7, true).trafficLights, (Point{378, 98}));
}

// One seating of players and the quarters it should give them. An owner of 0 marks a quarter that
// belongs to nobody, as the top right one does when players 1, 2 and 4 sit down.
struct Table {
    Edition edition;
    std::vector<int> players;
    std::array<int, 4> owners; ///< of the quarters: top left, top right, bottom left, bottom right
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Table.
// Players 1, 2 and 4 on a tablet print as "tablet124".
void PrintTo(const Table& table, std::ostream* out) {
    *out << (table.edition == Edition::IosPhone ? "phone" : "tablet");
    for (const int playerId : table.players) {
        *out << playerId;
    }
}

// GoogleTest sets the parameter before it builds the fixture, which is why the constructor can
// already ask for it. Each test starts on the race screen, with the overlay up and nobody
// confirmed.
class RaceOverlay : public ScreenTest, public testing::WithParamInterface<Table> {
protected:
    RaceOverlay() : ScreenTest(GetParam().edition) {
        const std::vector<int>& players = GetParam().players;
        robot.chooseMode(players.size() == 1 ? GameMode::SinglePlayer : GameMode::MultiPlayer);
        for (const int playerId : players) {
            // The multi-player mode begins with players 1 and 2 in; the others join only by their
            // button.
            if (playerId > 2) {
                robot.tap(panel(playerId, "enablePlayerButton"));
            }
        }
        robot.ahead();
        // The touch only marks the track. The step ahead that follows is what opens the race.
        robot.touchTrack(1);
        robot.ahead();
    }

    // The lowest bit of the quarter gives the column and the next one the row, in the order of
    // Table::owners. Quarter 2, for example, lies at 0.3 of the width and 0.6 of the height, which
    // is bottom left.
    Point pointIn(std::size_t quarter) const {
        return {stage.stageWidth() * (quarter % 2 == 0 ? 0.3 : 0.7),
                stage.stageHeight() * (quarter < 2 ? 0.4 : 0.6)};
    }

    ReadyToStart& overlay() const { return part<ReadyToStart>(OVERLAY); }
};

TEST_P(RaceOverlay, EachPlayerConfirmsWhereTheirCardLiesAndTheirThrottleWillBe) {
    for (const int playerId : GetParam().players) {
        // Asserted before each confirmation, so a race that starts before the last player has
        // confirmed fails here.
        ASSERT_TRUE(SlotCarsRaceManager::instance().paused);
        const Sprite& card = overlay().panelOf(playerId)->playerData();
        EXPECT_TRUE(card.isShowing());
        EXPECT_EQ(card.child<TextField>("playerNameText").text(), Vars::player(playerId).name);

        // The point is in the card's own coordinates and is mapped through its transformation, so
        // the tap hits the card wherever it lies and however it is turned.
        robot.tap(card.localToGlobal({212, 123}));
        EXPECT_TRUE(Vars::player(playerId).readyToStartConfirmed) << playerId;
        EXPECT_FALSE(card.isShowing());
    }
    // The throttles tried below belong to a running race, so there is no point in going on without
    // one.
    ASSERT_FALSE(SlotCarsRaceManager::instance().paused);

    for (std::size_t quarter = 0; quarter < 4; ++quarter) {
        if (const int owner = GetParam().owners[quarter]; owner != 0) {
            // A bare press rather than a tap, because the touch has to be looked at while the
            // finger is still down.
            host.input().fingerDown(1, pointIn(quarter));
            EXPECT_NE(Vars::player(owner).touchPointID, PlayerSlot::NO_TOUCH) << quarter;
            host.input().fingerUp(1, pointIn(quarter));

            robot.tap("playGame/pauseButton");
            // The same point that worked the throttle must now confirm its owner. Afterwards
            // confirmAll brings in the other players, so that the next quarter finds the race
            // running again.
            robot.tap(pointIn(quarter));
            EXPECT_TRUE(Vars::player(owner).readyToStartConfirmed) << quarter;
            robot.confirmAll();
        }
    }
}

TEST_P(RaceOverlay, EachPlayersCarStandsInTheirCorner) {
    std::vector<int> owners;
    for (const auto& child : part<Sprite>("playGame").children()) {
        if (const auto* car = dynamic_cast<CarSkin*>(child.get()); car != nullptr && car->visible()) {
            const Rectangle bounds = car->stageBounds();
            // Numbers the quarters as Table::owners does. A car whose bounds begin at (500, 350)
            // gets 1 + 2 = 3, the bottom right.
            const std::size_t quarter = (bounds.x > 400 ? 1 : 0) + (bounds.y > 300 ? 2 : 0);
            owners.push_back(GetParam().owners[quarter]);
            EXPECT_EQ(car->id, Vars::player(owners.back()).car);
        }
    }
    // The order of the children does not matter, but a missing car or a second one for the same
    // player fails.
    EXPECT_THAT(owners, testing::UnorderedElementsAreArray(GetParam().players));
}

// A lone player owns the whole stage and two players own a column each. From three on, players 1
// and 2 keep the bottom and the top left goes to the next one present, be it player 3 or 4.
INSTANTIATE_TEST_SUITE_P(Tables, RaceOverlay,
                         testing::Values(Table{Edition::AndroidTablet, {1}, {1, 1, 1, 1}},
                                         Table{Edition::AndroidTablet, {1, 2}, {1, 2, 1, 2}},
                                         Table{Edition::IosTablet, {1, 2, 4}, {4, 0, 1, 2}},
                                         Table{Edition::AndroidTablet, {1, 2, 3, 4}, {3, 4, 1, 2}},
                                         Table{Edition::IosPhone, {1, 2}, {1, 2, 1, 2}},
                                         Table{Edition::IosPhone, {1, 2, 3, 4}, {3, 4, 1, 2}}));

struct Layout {
    Edition edition;
    Size screen;
    int players;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    // Prints the stage that results from the edition and the screen, not the screen size given in
    // the parameter.
    const Size stage = stageSizeFor(layout.edition, layout.screen);
    *out << stage.width << 'x' << stage.height
         << (layout.edition == Edition::IosPhone ? " phone, " : " tablet, ") << layout.players << " players";
}

/// The overlay's exit and retry on every track, with the furniture that the track puts beneath them.
class OverlayButtons : public ScreenTest, public testing::WithParamInterface<Layout> {
protected:
    OverlayButtons() : ScreenTest(GetParam().edition, "en", GetParam().screen) {
        // As if the first player had earned every track.
        StoredPlayer& record = Vars::sharedObjectPlayersData.front();
        // One record has to meet all the conditions together, so the wins take the highest demand.
        // An unlock with track id 0 asks for no time; the others count from 1 while trackTimes
        // counts from 0, so track 4 is stored at index 3.
        for (const Unlock& unlock : TRACK_UNLOCKS) {
            record.wins = std::max(record.wins, unlock.wins);
            if (unlock.trackId != 0) {
                record.trackTimes.at(unlock.trackId - 1).fourLaps = unlock.time;
            }
        }
    }

    // The phone leaves both to the root's shared buttons.
    const std::string exitButton = Vars::isPhoneLayout() ? "backButton" : OVERLAY + "/buttons/endRaceButton";
    // Member initialisers run after the ScreenTest base has been built with the edition, so the
    // layout can be asked for here.
    const std::string retryButton = Vars::isPhoneLayout() ? "aheadButton" : OVERLAY + "/buttons/retryButton";

    /// Which showing button lies over which piece of furniture.
    std::vector<std::string> overlaps() const {
        std::vector<std::string> found;
        for (const std::string& button : {exitButton, retryButton}) {
            for (const std::string furniture : {"playGame/trafficLights", "playGame/pauseButton"}) {
                // A hidden button cannot be in the way, so before the start only the exit counts.
                if (robot.sees(button) &&
                    robot.part(button).stageBounds().intersects(robot.part(furniture).stageBounds())) {
                    found.push_back(button + " over " + furniture);
                }
            }
        }
        return found;
    }
};

TEST_P(OverlayButtons, StayPutAndClearOfTheStartLightsAndThePauseButton) {
    const int players = GetParam().players;
    // The first race is reached through all the screens, the later ones from the track screen,
    // where the exit leads. It is a flag and not a test for track 1, since the first tracks may be
    // skipped for want of rails.
    bool onTheTrackScreen = false;
    for (int trackId = 1; trackId <= Vars::numberOfTracks; ++trackId) {
        if (Track::NUMBER_OF_RAILS("Track" + std::to_string(trackId)) < players) {
            continue; // the track screen refuses it
        }
        if (onTheTrackScreen) {
            robot.touchTrack(trackId);
            robot.ahead();
        } else {
            robot.goToRace(trackId, players);
        }
        ASSERT_EQ(Vars::trackId, trackId);
        ASSERT_FALSE(robot.sees(retryButton));
        // The exit's place while no retry button is beside it; the pause further down must not
        // shift it.
        const Rectangle alone = robot.part(exitButton).stageBounds();
        EXPECT_THAT(overlaps(), testing::IsEmpty()) << "before the start of track " << trackId;

        robot.confirmAll();
        robot.tap("playGame/pauseButton");
        ASSERT_TRUE(robot.sees(retryButton));
        EXPECT_EQ(robot.part(exitButton).stageBounds(), alone) << "track " << trackId;
        EXPECT_THAT(overlaps(), testing::IsEmpty()) << "in a pause on track " << trackId;
        robot.tap(exitButton);
        onTheTrackScreen = true;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OverlayButtons,
                         testing::Values(Layout{Edition::AndroidTablet, {1024, 600}, 1},
                                         Layout{Edition::AndroidTablet, {1024, 600}, 4},
                                         Layout{Edition::AndroidTablet, {1280, 800}, 4},
                                         Layout{Edition::IosTablet, {1024, 768}, 1},
                                         Layout{Edition::IosPhone, {960, 640}, 1},
                                         Layout{Edition::IosPhone, {960, 640}, 4}));

using RaceScreen = ScreenTest;
using PhoneRaceScreen = PhoneScreenTest;

// The Back key pauses the race while the finger is still down. A full tap on the overlay would
// confirm the lone player and end the pause, but a lift without its press must not.
TEST_F(RaceScreen, AFingerLiftedFromTheThrottleDoesNotEndThePause) {
    robot.goToRace(1);
    robot.confirmAll();
    host.input().fingerDown(1, robot.zoneOf(1));
    host.input().hardwareKey(HardwareKey::Back);
    host.input().fingerUp(1, robot.zoneOf(1));
    EXPECT_TRUE(robot.sees(OVERLAY));
}

TEST_F(RaceScreen, TheMoveToTheResultIsWithdrawnByLeavingOrRetryingButNotByAPause) {
    // What is done during the pause, and the section expected after it. The case that does nothing
    // must stay last, because it ends on the result screen, from which the loop has no way back to
    // a race.
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[&] { robot.tap(OVERLAY + "/buttons/endRaceButton"); }, address::TRACK_OPTIONS},
        {[&] { host.input().hardwareKey(HardwareKey::Back); }, address::TRACK_OPTIONS},
        {[&] { robot.tap(OVERLAY + "/buttons/retryButton"); }, address::PLAY_GAME},
        {[] {}, address::RESULT},
    };
    robot.goToRace(1);
    for (const auto& [duringThePause, ending] : cases) {
        // Both ways out return to the track screen with the track still marked, so one step ahead
        // reopens the race. After a retry the race screen is already there.
        if (Vars::sectionNow == address::TRACK_OPTIONS) {
            robot.ahead();
        }
        robot.confirmAll();
        robot.drive({{1, ""}});
        robot.tap("playGame/pauseButton");
        duringThePause();
        // Long enough for a pending move to happen, as the result screen is up after 2500 in the
        // test of the result.
        host.advance(3000);
        EXPECT_EQ(Vars::sectionNow, ending);
    }
}

TEST_F(PhoneRaceScreen, TheSharedButtonsRetryAndExitOnlyWhileTheRaceIsOnScreen) {
    robot.goToRace(1);
    EXPECT_FALSE(robot.sees("aheadButton"));
    robot.confirmAll();
    robot.tap("playGame/pauseButton");
    robot.ahead();
    EXPECT_FALSE(robot.sees(OVERLAY) || robot.sees("backButton")) << "a lone player need not confirm a retry";

    robot.tap("playGame/pauseButton");
    robot.back();
    EXPECT_EQ(Vars::sectionNow, address::TRACK_OPTIONS);
    // The handler is called directly after the screen has been left, as the shared button would
    // now serve another section. The race must stay stopped.
    part<ReadyToStart>(OVERLAY).retryButton_firedHandler();
    EXPECT_EQ(SlotCarsRaceManager::instance().raceStatus(), RaceStatus::RACE_STOPPED);
}

} // namespace
} // namespace rampiro
