/*
 * Tests that random draws are even, end when nothing is left and shuffle without favour. Where
 * exact counts are wanted, sweep() replaces the runtime's random source by evenly spaced numbers,
 * so the results do not vary between runs. The shuffle is judged by counting, with room for
 * chance.
 */
#include "framework/utils/Random.hpp"

#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Draws : public HeadlessTest {
protected:
    /// How often each result comes when the source sweeps evenly from 0 to 1.
    template <typename Draw>
    std::map<double, int> sweep(Draw draw) {
        constexpr int STEPS = 100;
        std::map<double, int> counts;
        for (int step = 0; step < STEPS; ++step) {
            // Takes the middle of each step, 0.005 to 0.995, so no number falls on a border such
            // as 0.25. The source repeats its number within a draw, so a draw that simply tried
            // again after an excluded item would never end.
            host.runtime().setRandomSource([step] { return (step + 0.5) / STEPS; });
            ++counts[draw()];
        }
        return counts;
    }
};

TEST_F(Draws, GiveEveryChoiceTheSameChance) {
    // The limits may come in either order, and both can be drawn.
    EXPECT_THAT(sweep([] { return Random::extractInteger(4, 1); }),
                ElementsAre(Pair(1, 25), Pair(2, 25), Pair(3, 25), Pair(4, 25)));
    // Steps of 2.5 from 0 give four results; the next, 10, would pass the limit of 8.
    EXPECT_THAT(sweep([] { return Random::extract(0, 8, nullptr, 2.5); }),
                ElementsAre(Pair(0, 25), Pair(2.5, 25), Pair(5, 25), Pair(7.5, 25)));
    // Starting at place 1 leaves 7, 8 and 9. Without the 8, the two others must share its chance
    // equally.
    EXPECT_THAT(sweep([] {
                    return *Random::extractFromArray<int>({6, 7, 8, 9}, {.from = 1, .exclude = {8}});
                }),
                ElementsAre(Pair(7, 50), Pair(9, 50)));
    EXPECT_EQ(sweep([] { return Random::extract(0, 1); })[1], 25);
}

TEST_F(Draws, EndWhenNothingIsLeft) {
    std::vector<int> list{1, 2};
    EXPECT_EQ(Random::removeFromArray(list, {.exclude = {1}}), 2);
    EXPECT_EQ(Random::removeFromArray(list, {.exclude = {1}}), std::nullopt);
    EXPECT_THAT(list, ElementsAre(1));
    EXPECT_EQ(Random::extractFromArray(std::vector<int>()), std::nullopt);
    EXPECT_EQ(Random::extract(3, 3, nullptr, 0), 3);
}

TEST_F(Draws, ShuffleIntoEveryOrderAlike) {
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // The accented letter takes two bytes in UTF-8. Shuffled by letters there are 3! = 6
        // orders; by bytes there would be up to 24.
        ++orders[Random::mixString("aòb")];
    }
    EXPECT_EQ(orders.size(), 6U);
    for (const auto& [order, count] : orders) {
        // Chance alone gives a standard deviation of about 29, so 120 is more than four of them.
        EXPECT_NEAR(count, 1000, 120) << order;
    }
    EXPECT_EQ(Random::mixArray(std::vector{1, 2, 3, 4, 5}, 2).size(), 2U);
}

} // namespace
} // namespace rampiro
