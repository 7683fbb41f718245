/*
 * Checks the shape of the track files: lane joints, visible area, crossings, and room for the
 * pause button, start lights and lap texts. A helper surveys the regular and the contest tracks
 * one by one, moves their furniture into the survey's 1280 x 800 coordinates and hands both to a
 * check, so the test bodies can compare positions directly. The last test surveys the regular
 * tracks itself and counts their kinds.
 */
#include "SurveyedTrack.hpp"
#include "com/project/sections/TrackFurniture.hpp"
#include "support/HeadlessTest.hpp"

#include <set>

namespace rampiro {
namespace {

constexpr int TRACKS = 18;
constexpr int CONTEST_TRACKS = 3;
constexpr int TRACKS_ON_A_PAGE = 6;

// A 1024 x 600 window in the middle of the 1280 x 800 picture: (1280 - 1024) / 2 = 128 and (800 -
// 600) / 2 = 100, so it ends at 1152 across and 700 down.
constexpr Rectangle SMALLEST_TABLET{128, 100, 1024, 600};
constexpr Size PAUSE_BUTTON{48, 48};
constexpr Size START_LIGHTS{132, 48};
constexpr Size LAP_TEXT{150, 30};

Rectangle around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

bool showsOnEveryTablet(const Rectangle& box) {
    // Lets a box that touches the window's edge pass in spite of floating-point error.
    constexpr double ROUNDING = 0.01;
    return box.x > SMALLEST_TABLET.x - ROUNDING && box.right() < SMALLEST_TABLET.right() + ROUNDING &&
           box.y > SMALLEST_TABLET.y - ROUNDING && box.bottom() < SMALLEST_TABLET.bottom() + ROUNDING;
}

class TrackGeometry : public HeadlessTest {
protected:
    /// The furniture comes in the coordinates of the track's picture.
    static void forEachTrack(const std::function<void(const SurveyedTrack&, const TrackFurniture&)>& check) {
        // Furniture at (0, 0) lands at (128, 100) in the survey's units; without this shift the
        // clearances would be measured from the wrong place.
        constexpr Point ORIGIN{SMALLEST_TABLET.x, SMALLEST_TABLET.y};
        for (const auto& [kind, count] : {std::pair{"track", TRACKS}, {"contest", CONTEST_TRACKS}}) {
            for (int id = 1; id <= count; ++id) {
                const std::string name = kind + std::to_string(id);
                SCOPED_TRACE(name);
                const auto [pauseButton, trafficLights] = TrackFurniture::of(id, false);
                check(SurveyedTrack(name), {pauseButton + ORIGIN, trafficLights + ORIGIN});
            }
        }
    }
};

TEST_F(TrackGeometry, EveryLaneRunsOnFromBrickToBrickAllRoundTheLoop) {
    forEachTrack([](const SurveyedTrack& track, const TrackFurniture&) { EXPECT_LT(track.widestJoint, 1); });
}

TEST_F(TrackGeometry, TheWholeRoadShowsOnTheSmallestTablet) {
    forEachTrack([](const SurveyedTrack& track, const TrackFurniture&) {
        for (const SurveyedTrack::Station& station : track.stations) {
            // A square as wide as the road covers the road around this station. A failure leaves
            // only the lambda, so the remaining tracks are still checked.
            ASSERT_TRUE(showsOnEveryTablet(around(station.at, {track.width, track.width})))
                << "near " << station.at.x << "," << station.at.y;
        }
    });
}

TEST_F(TrackGeometry, TheRoadOverlapsItselfOnlyAtABridge) {
    forEachTrack([](const SurveyedTrack& track, const TrackFurniture&) {
        // Up to the length of the tightest hairpin, two stations are simply the same stretch of road.
        const double sameStretch = 1.6 * track.width;
        for (const SurveyedTrack::Station& one : track.stations) {
            for (const SurveyedTrack::Station& other : track.stations) {
                // Two roads overlap once their centre lines are nearer than one width; the unit of
                // slack lets them touch. A station paired with itself has no road in between and
                // is passed over.
                if (distanceBetween(one.at, other.at) < track.width - 1 &&
                    track.apart(one, other) > sameStretch) {
                    ASSERT_NE(one.raised, other.raised) << "near " << one.at.x << "," << one.at.y;
                }
            }
        }
    });
}

TEST_F(TrackGeometry, ThePauseButtonAndTheStartLightsHideNoCar) {
    forEachTrack([](const SurveyedTrack& track, const TrackFurniture& furniture) {
        constexpr double VERGE = 5; // at the road's edge, where no car stands
        // An empty size makes the box a point, so the button counts as a circle of radius 48 / 2 =
        // 24, not as a square.
        EXPECT_GE(track.clearanceOf(around(furniture.pauseButton, {})), PAUSE_BUTTON.width / 2);
        EXPECT_GE(track.clearanceOf(around(furniture.trafficLights, START_LIGHTS)), -VERGE);
    });
}

TEST_F(TrackGeometry, EachLaneHasALapTextInAFreePlace) {
    forEachTrack([](const SurveyedTrack& track, const TrackFurniture& furniture) {
        EXPECT_EQ(std::ssize(track.lapTexts), track.rails);
        std::vector taken{around(furniture.pauseButton, PAUSE_BUTTON),
                          around(furniture.trafficLights, START_LIGHTS)};
        for (const Point centre : track.lapTexts) {
            const Rectangle text = around(centre, LAP_TEXT);
            EXPECT_TRUE(showsOnEveryTablet(text));
            EXPECT_GT(track.clearanceOf(text), 0);
            for (const Rectangle& other : taken) {
                EXPECT_FALSE(text.intersects(other)) << "at " << centre.x << "," << centre.y;
            }
            // Added after its own comparison, so a text is never compared with itself, yet each
            // later one must keep clear of it.
            taken.push_back(text);
        }
    });
}

TEST_F(TrackGeometry, EveryPageOffersNarrowAndWideTracksOfManyKinds) {
    std::multiset<int> rails;
    std::set<int> railsByPage[TRACKS / TRACKS_ON_A_PAGE];
    int withHalfCurves = 0;
    int offTheGround = 0;
    for (int index = 0; index < TRACKS; ++index) {
        const SurveyedTrack track("track" + std::to_string(index + 1));
        rails.insert(track.rails);
        railsByPage[index / TRACKS_ON_A_PAGE].insert(track.rails);
        withHalfCurves += track.hasHalfCurves ? 1 : 0;
        offTheGround += track.leavesTheGround ? 1 : 0;
    }

    EXPECT_EQ(SurveyedTrack("track1").rails, 4);
    // Indexes 0 to 5 make the first page, 6 to 11 the second. A page must offer both 2 and 4 rails
    // and no other number.
    EXPECT_THAT(railsByPage, testing::Each(testing::ElementsAre(2, 4)));
    EXPECT_GE(rails.count(4), 8U);
    EXPECT_GE(rails.count(2), 6U);
    EXPECT_GE(withHalfCurves, 8);
    EXPECT_GE(offTheGround, 5);
}

} // namespace
} // namespace rampiro
