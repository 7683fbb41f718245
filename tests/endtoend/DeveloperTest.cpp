/*
 * Plays the whole game through a robot with the developers' settings on, and checks what they
 * change and what they must leave alone. The settings are statics in `Vars` or an option of the
 * start, so each is put in place before the robot starts the game. `TestMode` does this once in
 * its constructor, while the `Developer` tests make their own setting and start. From there a test
 * moves by the path names of the screens' parts and reads the outcome from `Vars`, the display
 * tree or the host.
 */
#include "GameTest.hpp"
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {
namespace {

using testing::MatchesRegex;

/// The game as it is built with the developers' switch on, away from a device.
class TestMode : public GameTest {
protected:
    TestMode() {
        Vars::localBrixoTesting = true;
        robot.start();
    }
};

TEST_F(TestMode, StillReachesTheServer) {
    const headless::Exchange& request = host.http().last("notices");
    EXPECT_EQ(request.url, "http://server.rampiro.example/core/get/notices/en.aspx");
    EXPECT_EQ(request.fields.at("os"), "android");
    EXPECT_FALSE(request.fields.contains("platform"));

    robot.tap("home/highscoresButton");
    robot.tap("highscore/titleText");
    EXPECT_TRUE(robot.sees("highscore/selectGhostPanel"));
}

TEST_F(TestMode, TheMouseStepsThroughCarsAndDrivesEverybody) {
    robot.chooseMode(GameMode::MultiPlayer);
    // Both taps happen on one screen, so the second starts where the first ended: next lands on 3,
    // and prev goes from there to 1, passing over car 2.
    for (const auto& [arrow, car] : {std::pair("next", 3), std::pair("prev", 1)}) {
        robot.tap(std::string("playerOptions/player1Panel/playerData/carSelector/") + arrow + "CarButton");
        EXPECT_EQ(Vars::player(1).car, car);
    }
    robot.back();
    robot.goToRace(1, 4);
    robot.confirmAll();
    host.advance(5000);
    // No release follows, so this one press stays down and has to move the cars of all players.
    host.input().mouseDown({5, 5});
    host.runFrames(5);
    for (const PlayerSlot& player : Vars::players) {
        EXPECT_GT(player.carInstance->speed(), 0) << player.id;
    }
}

TEST_F(TestMode, ARaceOnAForcedRailIsOfferedAsMailOnce) {
    robot.chooseMode(GameMode::SinglePlayer);
    robot.type("playerOptions/player1Panel/playerData/playerNameText", "A&cc=b");
    robot.ahead();
    robot.touchTrack(1);
    // The forced rail takes the first place and the other three fill the rest, none of them twice.
    // Rail 4 comes last, which is why the mail names it.
    for (int rail = 1; rail <= 4; ++rail) {
        robot.tap("rail" + std::to_string(rail));
        robot.ahead();
        EXPECT_FALSE(robot.sees("rail1"));
        EXPECT_EQ(Vars::assignedRails.front(), rail);
        EXPECT_THAT(Vars::assignedRails, testing::UnorderedElementsAre(1, 2, 3, 4));
        robot.tap("playGame/readyToStart/buttons/endRaceButton");
    }
    for (int race = 0; race < 2; ++race) {
        robot.ahead();
        robot.race(Robot::builtInThrottles());
    }
    ASSERT_EQ(host.system().opened.size(), 1U);
    // An ampersand left as typed would end the subject and start a new field in the link, so the
    // name has to arrive as `A%26cc%3Db`.
    EXPECT_THAT(
        host.system().opened.front().url,
        MatchesRegex("mailto:developer@brixo.example\\?subject=A%26cc%3Db%2C%20track%3A%201%2C%20rail%3A%204"
                     "&body=[0-9]{5}%20%E2%80%A2%20[^&]+"));
}

using Developer = GameTest;

TEST_F(Developer, DrawingTracksLeavesMarkersBehindACarThatNeverSlides) {
    Vars::drawingTracks = true;
    robot.start();
    robot.goToRace(4);
    robot.confirmAll();
    const Sprite& layer = Vars::tracks[3]->carsContainer;
    const int before = layer.numChildren();
    robot.drive({{1, std::string(9999, '1')}}, 20 * 35);
    EXPECT_GT(layer.numChildren(), before + 15 * 35);
    EXPECT_FALSE(testing::Value(host.audio().playedNames(), testing::Contains("Slide")));
}

TEST_F(Developer, TheReadoutsShowWhenAskedForAndLetTouchesThrough) {
    robot.start({.debugReadouts = true});
    robot.goToRace(1);
    robot.confirmAll();
    host.runFrames(2);
    const std::pair<const char*, const char*> readouts[] = {{"frameRateText", "3[456]"},
                                                            {"memory1Text", "[1-9][0-9]*"},
                                                            {"tlText", "[0-9]+"},
                                                            {"asText", "[0-9]+"},
                                                            {"extraText", " 1280 800( \\(u 1280 800\\))+"}};
    for (const auto& [name, pattern] : readouts) {
        const auto& field = Main::root().child<TextField>(name);
        EXPECT_TRUE(field.isShowing()) << name;
        EXPECT_THAT(field.text(), MatchesRegex(pattern)) << name;
        // A touch just inside the field must find something else, or the readout would block the
        // game beneath it.
        EXPECT_NE(&stage.targetAt(field.localToGlobal({2, 2})), &field) << name;
    }
}

} // namespace
} // namespace rampiro
