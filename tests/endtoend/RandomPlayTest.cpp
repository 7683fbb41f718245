/*
 * Lets a random player loose on the game, one run for a seed, and demands that it sees the
 * expected screens without an exception. The player keeps a tally of what it has reached, and
 * rounds of actions go on until nothing wanted is missing from it or the rounds run out.
 */
#include "com/project/Vars.hpp"
#include "randomplay/RandomPlayer.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using randomplay::RandomPlayer;

/// By seed. `random-player --verbose --seed N` plays the same run and tells every action.
using RandomPlay = testing::TestWithParam<std::size_t>;

// Starts from everything wanted of the player's edition and strikes out what the tally contains.
// An empty answer means the run is complete.
std::vector<std::string> stillMissing(const RandomPlayer& player) {
    std::vector<std::string> wanted{"home", "playGame", "highscore", "races finished", "ways home"};
    if (player.edition() == Edition::Messenger) {
        wanted.emplace_back("registration");
    } else {
        wanted.insert(wanted.end(), {"playerOptions", "trackOptions", "selectGhost", "ghostLoading", "result",
                                     "alert", "settings", "credits"});
    }
    std::erase_if(wanted, [&](const std::string& each) { return player.tally().contains(each); });
    return wanted;
}

TEST_P(RandomPlay, ReachesEveryScreenAndBreaksNothing) {
    constexpr int ACTIONS_A_ROUND = 500;
    constexpr int MOST_ROUNDS = 40;
    RandomPlayer player(GetParam(), nullptr);
    // Ends as soon as nothing is missing, and after 40 rounds of 500, or 20000 actions, at the
    // latest.
    for (int round = 0; round < MOST_ROUNDS && !stillMissing(player).empty(); ++round) {
        ASSERT_NO_THROW(player.play(ACTIONS_A_ROUND)) << "seed " << GetParam() << ", on " << Vars::sectionNow
                                                      << ", after " << testing::PrintToString(player.tally());
    }
    EXPECT_THAT(stillMissing(player), testing::IsEmpty());
}

// The end of the range is exclusive, so the seeds run from 0 to one below the number of editions.
INSTANTIATE_TEST_SUITE_P(EveryEdition, RandomPlay,
                         testing::Range<std::size_t>(0, RandomPlayer::EDITIONS.size()));

} // namespace
} // namespace rampiro
