/*
 * Checks the choice of cars on the player screen by tapping the arrows and the panel switches and
 * reading the car each player ends up with. Cars held by other players are skipped, and a locked
 * car can be looked at but not raced.
 */
#include "com/project/assets/CarSelector.hpp"

#include "../ScreenTest.hpp"

namespace rampiro {
namespace {

class CarChoice : public ScreenTest {
protected:
    int step(int playerId, const std::string& arrow) {
        robot.tap(block(playerId, "carSelector/" + arrow + "CarButton"));
        return Vars::player(playerId).car;
    }
};

TEST_F(CarChoice, ArrowsWrapAroundAndSkipTheOthersCars) {
    robot.chooseMode(GameMode::MultiPlayer);
    EXPECT_EQ(Vars::player(2).car, 2);
    EXPECT_EQ(step(1, "next"), 3);
    EXPECT_EQ(step(1, "prev"), 1);
    // From car 2 the way back meets player 1's car 1 and wraps round to 24.
    EXPECT_EQ(step(2, "prev"), 24);
    EXPECT_EQ(step(2, "next"), 2);
}

TEST_F(CarChoice, AReturningPlayerGetsTheirCarBackOrTheNextFreeOne) {
    const std::string toggle = panel(3, "enablePlayerButton");
    robot.chooseMode(GameMode::MultiPlayer);
    robot.tap(toggle);
    ASSERT_EQ(step(3, "next"), 4);
    robot.tap(toggle);
    robot.tap(toggle);
    EXPECT_EQ(Vars::player(3).car, 4);

    robot.tap(toggle);
    // Player 3 is out at this point, which frees car 4 for player 2; on their return the next free
    // car is 5.
    step(2, "next");
    ASSERT_EQ(step(2, "next"), 4);
    robot.tap(toggle);
    EXPECT_EQ(Vars::player(3).car, 5);
}

TEST_F(CarChoice, APlayerWhoTakesOverFromAnOpponentGetsTheCarOnShow) {
    // A challenge's result shows the opponent's car, and the next choice of opponent empties the slot.
    part<CarSelector>(block(2, "carSelector")).hideArrowsAndShowCar(5);
    Vars::player(2).car = PlayerSlot::NO_CAR;
    robot.chooseMode(GameMode::MultiPlayer);
    EXPECT_EQ(Vars::player(2).car, 5);
}

TEST_F(CarChoice, ALockedCarIsDimmedExplainedAndBarsTheWayOn) {
    robot.chooseMode(GameMode::SinglePlayer);
    // Back from car 1 comes 24, which is locked here. The arrows still stop at it, but the move to
    // the track screen is refused.
    step(1, "prev");
    EXPECT_EQ(robot.part(block(1, "carSelector/carsContainer/car24")).alpha(), 0.1);
    EXPECT_FALSE(robot.sees(block(1, "carSelector/carsContainer/car1")));
    EXPECT_THAT(robot.textOf(block(1, "carSelector/blockedText")), testing::HasSubstr("Klondike Trail"));
    robot.ahead();
    EXPECT_EQ(Vars::sectionNow, address::PLAYER_OPTIONS);

    step(1, "next");
    EXPECT_FALSE(robot.sees(block(1, "carSelector/blockedText")));
    robot.ahead();
    EXPECT_EQ(Vars::sectionNow, address::TRACK_OPTIONS);
}

} // namespace
} // namespace rampiro
