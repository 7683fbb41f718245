/*
 * Checks the geometry of bricks and the way a track built from them carries cars: lanes, headings,
 * lap counts, drawing depth and rejected configurations. Single bricks are asked directly for a
 * place, while whole tracks go through the rig, whose controller turns the position in a snapshot
 * into brick, lane, lap and coordinates. The snapshot keeps its state between calls, so the order
 * of steps within a test matters. Rail count and spacing are global and must suit the bricks about
 * to be built.
 */
#include "com/project/slot_car_racing/tracks/Track.hpp"

#include "RaceTest.hpp"
#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"
#include "com/project/slot_car_racing/tracks/bricks/ChicaneTrackBrickRail.hpp"
#include "com/project/slot_car_racing/tracks/bricks/HalfRightAngleTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RailSpacing.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RightAngleTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/bricks/StartTrackBrick.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tracks : public RaceTest {
protected:
    // Sets the position outright, without running ticks, and lets the controller work out the
    // rest. The result is the live snapshot, which later calls change, and the controller compares
    // the new position with what the snapshot held before.
    SlotCarsRaceSnapshot& walkTo(int rail, double position) {
        SlotCarsRaceSnapshot& snapshot = rig->snapshot(rail);
        snapshot.position = position;
        rig->view().controller->fillSlotCarsRaceSnapshot(snapshot);
        return snapshot;
    }

    static std::vector<double> lengthsOf(const TrackBrick& brick) {
        std::vector<double> lengths;
        for (const auto& rail : brick.rails) {
            lengths.push_back(rail->length());
        }
        return lengths;
    }
};

TEST_F(Tracks, LanesHaveWholeLengths) {
    // Lengths are cut to whole numbers. On a right turn 126 wide, lane 0 lies at 27 and so has a
    // radius of 126 - 27 = 99; its quarter circle of 155.5 becomes 155. The inner lane has radius
    // 27, and 42.4 becomes 42.
    EXPECT_THAT(lengthsOf(RightAngleTrackBrick(true)), ElementsAre(155, 117, 80, 42));
    EXPECT_THAT(lengthsOf(HalfRightAngleTrackBrick(false)), ElementsAre(21, 40, 58, 77));
    EXPECT_THAT(lengthsOf(CrossTrackBrick()), ElementsAre(78, 78, 78, 78));
    // Crossing lanes are longer than straight ones, 78 against 74. Without arguments the pairs 0-1
    // and 2-3 swap; here the middle lanes do, and the outer ones go straight through.
    EXPECT_THAT(lengthsOf(CrossTrackBrick(2, 1)), ElementsAre(74, 78, 78, 74));
    EXPECT_THAT(CrossTrackBrick().outputRails, ElementsAre(1, 0, 3, 2));
    EXPECT_THAT(CrossTrackBrick(2, 1).outputRails, ElementsAre(0, 2, 1, 3));

    // The two settings go together and have to precede the brick, which then gets two lanes.
    TrackBrick::RAILS = 2;
    useRailSpacingFor(2);
    EXPECT_THAT(lengthsOf(RightAngleTrackBrick(false)), ElementsAre(29, 67));
}

TEST_F(Tracks, ABrickGivesThePlaceAndHeadingAlongALane) {
    LinearTrackBrick straight;
    RightAngleTrackBrick right(true);
    RightAngleTrackBrick left(false);
    CrossTrackBrick crossing;
    struct Case {
        TrackBrick& brick;
        int lane;
        double distance;
        Point place;
        double degrees;
        int rightArc;
    };
    // Angles follow the share of the cut length: 42 of 42 gives exactly 90 degrees, although the
    // true arc is slightly longer, and 21 of 42 on a left turn gives -45. A crossing bends right
    // and then left for lane 0, so its heading is 36 degrees halfway and 0 again at the end.
    const Case cases[] = {
        {straight, 2, 64, {75, -64}, 0, 0},        {right, 3, 42, {126, -27}, 90, 1},
        {left, 0, 21, {19.09, -19.09}, -45, -1},   {crossing, 0, 39, {39.03, -37.03}, 36, 1},
        {crossing, 0, 78, {51.06, -74.06}, 0, -1}, {crossing, 1, 78, {26.94, -74.06}, 0, 1},
    };

    for (const auto& [brick, lane, distance, place, degrees, rightArc] : cases) {
        SCOPED_TRACE(brick.toString());
        SlotCarsRaceSnapshot snapshot;
        snapshot.inputRail = lane;
        snapshot.position = distance;
        brick.fillSlotCarsRaceSnapshot(snapshot);
        EXPECT_NEAR(snapshot.coordinates.x, place.x, 0.01);
        EXPECT_NEAR(snapshot.coordinates.y, place.y, 0.01);
        EXPECT_NEAR(toDegrees(snapshot.curveAngle), degrees, 1e-6);
        EXPECT_EQ(snapshot.rightArc, rightArc);
        // On a straight the radius is NaN, not 0, so code using it has to look at rightArc first.
        EXPECT_EQ(std::isnan(snapshot.curveRadius), rightArc == 0);
    }

    // The straight is 128 long by default. A position beyond the end is refused with an exception
    // instead of being held at the end.
    SlotCarsRaceSnapshot beyond;
    beyond.position = 128.5;
    EXPECT_THAT([&] { straight.fillSlotCarsRaceSnapshot(beyond); },
                ThrowsMessage<std::out_of_range>(
                    "[TrackBrickRail] the position overflow the TrackBrickRail "
                    "([Class LinearTrackBrickRail] lines:[Class Line] length:128) length"));
}

TEST_F(Tracks, ACarChangesLaneAsItLeavesACrossingAndLapsCountAtTheStart) {
    useTrack(ovalXml(4));
    rig->prepare(4, {{1}});
    const auto& laps = ticksOf(SlotCarsEvent::LAP_COMPLETED);
    // Car 1 starts in lane 0 and the crossing moves it to lane 1, whose four curves measure 117
    // each: 1420 in all. The next lap starts in lane 1 and returns to lane 0 with curves of 155,
    // so the lane pattern repeats after two laps, or 2992.
    const double firstLap = 400 + 78 + 474 + 4 * 117;
    const double twoLaps = firstLap + 400 + 78 + 474 + 4 * 155;

    // The end of a brick still belongs to that brick: 400 + 78 = 478 is on the crossing, and the
    // lane changes just beyond it.
    EXPECT_EQ(walkTo(1, 478).inputRail, 0);
    EXPECT_EQ(walkTo(1, 478.1).inputRail, 1);
    // Two curves of 117 lead to the second straight, which runs back down from (252, -474). Lane 1
    // lies 51 to the left of its origin there, and 100 further on gives (201, -374).
    EXPECT_EQ(walkTo(1, 478 + 234 + 100).coordinates, (Point{201, -374}));
    EXPECT_EQ(rig->car(1).rotation(), 180);
    EXPECT_EQ(walkTo(1, firstLap).lap, 0);
    EXPECT_EQ(rig->snapshot(1).nextTrackBrick, nullptr);
    EXPECT_EQ(walkTo(1, firstLap + 12.5).coordinates, (Point{51, -12}));
    EXPECT_EQ(walkTo(1, firstLap + 12).lap, 1);
    // Moving back from 12.5 to 12 within the brick does not count the lap a second time.
    EXPECT_EQ(laps.size(), 1U);

    walkTo(1, firstLap + 600);
    EXPECT_EQ(walkTo(1, 600).lap, 0) << "going back begins again at the start";
    EXPECT_EQ(rig->snapshot(1).inputRail, 1);

    // One jump over ten laps still records the laps in between, as the entry for lap 8 shows.
    EXPECT_EQ(walkTo(1, 5 * twoLaps + 1).lap, 10);
    EXPECT_THAT(Vars::lapsPassed[8], ElementsAre(1));
}

TEST_F(Tracks, WithoutACrossingNoLapCounts) {
    useTrack(trackXml(2, brickXml("Start", 0, 0, "<length>100</length>")));
    rig->prepare(4, {{1}});
    // 1050 is ten rounds of 100 and 50 more, yet the lap stays 0.
    EXPECT_EQ(walkTo(1, 1050).lap, 0);
    EXPECT_EQ(rig->snapshot(1).positionOnTrackBrick, 50);
}

TEST_F(Tracks, AConfigurationThatCannotBeRacedSaysWhy) {
    const std::string start = brickXml("Start", 0, 0, "<length>100</length>");
    const auto crossing = [](const std::string& one, const std::string& other) {
        return brickXml("Cross", 0, 0,
                        "<switchRail>" + one + "</switchRail><withRail>" + other + "</withRail>");
    };
    // A length of 0.9 is cut to 0 and so counts as none. Rails are numbered from 0, which is why a
    // two-lane track has no rail 2.
    const std::pair<std::string, std::string> cases[] = {
        {trackXml(3, start), "neither 2 nor 4"},
        {"<c/>", "neither 2 nor 4"},
        {trackXml(2, ""), "no length"},
        {trackXml(2, brickXml("Start", 0, 0, "<length>0.9</length>")), "no length"},
        {trackXml(2, brickXml("Start", 0, 0, "<length>-5</length>")), "negative length"},
        {trackXml(2, brickXml("Start", 0, 0, "<length>1e12</length>")), "<length>"},
        {trackXml(2, start + crossing("1", "2")), "does not have"},
        {trackXml(4, start + crossing("0", "2")), "not neighbours"},
        {trackXml(4, start + brickXml("Loop", 0, 0)), "LoopTrackBrick"},
        {trackXml(4, crossing("0", "1") + start),
         "[TrackController] the first TrackBrick isn't a StartTrackBrick"},
    };
    for (const auto& [configuration, reason] : cases) {
        // Both steps are inside the lambda because the refusal may come while the track is being
        // read or while the race is being prepared.
        EXPECT_THAT(([this, &text = configuration] {
                        useTrack(text);
                        rig->prepare(4, {{1}});
                    }),
                    ThrowsMessage<BadTrackConfiguration>(HasSubstr(reason)));
    }
}

TEST_F(Tracks, RacesDoNotPileUp) {
    useTrack(ovalXml(2));
    rig->prepare(4, {{1}});
    const std::shared_ptr<TrackController> before = rig->view().controller;
    const auto snapshotBefore = before->model.snapshotOf(rig->car(1));

    rig->prepare(4, {{1}});
    EXPECT_EQ(rig->view().trackBricks.numChildren(), 7);
    EXPECT_EQ(rig->view().carsContainer.numChildren(), 1);
    // The test holds the last reference, so neither the view nor the cars keep the controller of
    // the earlier race alive.
    EXPECT_EQ(before.use_count(), 1);
    EXPECT_EQ(before->model.snapshotOf(rig->car(1)), snapshotBefore);
}

TEST_F(Tracks, ACarIsDrawnJustAboveItsBricksDepthObjectFromItsFirstTickThere) {
    useTrack(ovalXml(4));
    Sprite& layer = rig->view().carsContainer;
    // An object belongs to a brick when its name is the brick's class followed by its x and y.
    // "deck" and "roof" match none and merely mark the layers between and above.
    for (const char* name : {"CrossTrackBrick0-400", "deck", "LinearTrackBrick252-474", "roof"}) {
        layer.addChild(std::make_shared<Sprite>());
        layer.children().back()->setName(name);
    }
    rig->prepare(4, {{1}});
    const auto depthAt = [&](double position) {
        return layer.getChildIndex(*walkTo(1, position).car->TL_skin);
    };

    // The start has no such object, so the car stays on top at 4. The crossing's object puts it at
    // 1, the curve at 500 changes nothing, and the straight from 712 on lifts it above its own
    // object, to 3.
    EXPECT_EQ(depthAt(10), 4);
    EXPECT_EQ(depthAt(410), 1);
    EXPECT_EQ(depthAt(500), 1);
    EXPECT_EQ(depthAt(800), 3);
}

TEST_F(Tracks, EveryTrackOfTheLibraryBuildsAndCarriesItsCarsRoundWithoutAJump) {
    useTrack(ovalXml(4));
    host.loadLibrary();
    host.library().registerClass<Track>("Track");

    for (int id = 1; id <= Vars::numberOfTracks; ++id) {
        const std::string name = "Track" + std::to_string(id);
        const int rails = Track::NUMBER_OF_RAILS(name);
        rig->prepare(4, {{1}});
        // The spacing must be set after preparing the four-lane oval, which only supplies the
        // cars, and before the view of the library's track is created.
        useRailSpacingFor(rails);
        const auto view = host.library().create<TrackView>(name);
        view->init(rig->cars, rails);
        view->controller->prepareCars();
        EXPECT_NE(view->lapText(rails - 1), nullptr) << name;

        SlotCarsRaceSnapshot& snapshot = *view->controller->model.snapshotOf(rig->car(1));
        while (snapshot.lap < 4) {
            const Point before = snapshot.coordinates;
            snapshot.position += 2;
            view->controller->fillSlotCarsRaceSnapshot(snapshot);
            const Point step = snapshot.coordinates - before;
            // A step of 2 along the lane may move the car by less than 4 in the plane, which
            // leaves room for rounding but not for bricks that fail to join.
            ASSERT_LT(std::hypot(step.x, step.y), 4) << name << " at " << snapshot.position;
        }
    }
}

} // namespace
} // namespace rampiro
