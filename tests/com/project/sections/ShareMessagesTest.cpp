/*
 * Checks the texts and links that players share after a race. The share functions take no
 * arguments and read the global Vars, so finishRace fills in by hand what a race would have left
 * there, without driving one. A test that wants something else, such as fewer rails, has to change
 * it after that call.
 */
#include "com/project/sections/ShareMessages.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

class ShareMessages : public HeadlessTest {
protected:
    /// On Leak Lake; player n takes 30 + n seconds, whatever the order of arrival.
    static void finishRace(GameMode mode, const std::vector<std::string>& names, std::vector<int> arrivals) {
        // This platform is what puts "#ipad" into the expected tweets.
        Vars::OS = "ios";
        Vars::deviceType = "tablet";
        Vars::gameMode = mode;
        Vars::trackId = 2;
        Vars::trackNumberOfRails = 4;
        // Player ids in the order in which they finished the fourth lap, ghosts included.
        Vars::lapsPassed[4] = std::move(arrivals);
        for (PlayerSlot& slot : Vars::players) {
            const auto index = static_cast<std::size_t>(slot.id - 1);
            // Slots beyond the given names become ghosts. Their name and time are filled in as
            // well, so a ghost that slipped into a message would be seen as "Player 9".
            slot.isGhost = index >= names.size();
            slot.name = slot.isGhost ? "Player 9" : names[index];
            slot.slotCarsRaceSnapshot = std::make_shared<SlotCarsRaceSnapshot>();
            // In milliseconds: player 2 gets 30000 + 2000, which reads 00'32"000.
            slot.slotCarsRaceSnapshot->raceTiming = 30000 + 1000 * slot.id;
        }
    }
};

TEST_F(ShareMessages, FollowTheModeTheNamesAndTheOrderOfArrival) {
    using enum GameMode;
    // The time of player 1, whom the messages of the single-player and challenge modes speak for.
    const std::string time = "00'31\"000";
    const std::string ask = "Do you have an iPad, an Android tablet or a BlackBerry one? ";
    const std::string together = ask + "Playing at Rampiro multiplayer is awesome!";
    // The arrivals {3, 2, 1, 4} with only Anna and Bo named must come out as Bo before Anna, since
    // 3 and 4 are ghosts. In the multi-player mode a single default name is enough to drop the
    // comparison for a general text. In a challenge the rival is named only when player 1 came in
    // first.
    const struct {
        GameMode mode;
        std::vector<std::string> names;
        std::vector<int> arrivals;
        std::string tweet;
        std::string post;
    } cases[] = {
        {SinglePlayer,
         {"Player 1"},
         {1},
         time + " at #LeakLake @Rampiro #ipad",
         time + " at Leak Lake! " + ask + "Try Rampiro!"},
        {SinglePlayer,
         {"Anna"},
         {1},
         time + " at #LeakLake. Search for Anna in @Rampiro #ipad",
         time + " at Leak Lake! " + ask + "Challenge me (Anna) at Rampiro!"},
        {MultiPlayer,
         {"Anna", "Bo"},
         {3, 2, 1, 4},
         "Bo better than Anna at #LeakLake @Rampiro #ipad #multiplayer",
         "Bo: 00'32\"000, Anna: " + time + " at Leak Lake! " + together},
        {MultiPlayer,
         {"A", "B", "C", "D"},
         {1, 2, 4, 3},
         "A better than B, D and C at #LeakLake @Rampiro #ipad #multiplayer",
         "A: " + time + ", B: 00'32\"000, D: 00'34\"000, C: 00'33\"000 at Leak Lake! " + together},
        {MultiPlayer,
         {"Anna", "Player 2"},
         {1, 2},
         "Playing @Rampiro #multiplayer is awesome #ipad",
         together},
        {Challenge,
         {"Anna", "Bo"},
         {1, 2},
         time + " at #LeakLake better than Bo! @Rampiro #ipad",
         time + " at Leak Lake!  Better than Bo! " + ask + "Try Rampiro!"},
        {Challenge,
         {"Player 1", "Bo"},
         {2, 1},
         time + " at #LeakLake Challenge me (Player 1) at @Rampiro #ipad",
         time + " at Leak Lake! " + ask + "Challenge me (Player 1) at Rampiro!"},
        // An emptied name is the default one, as the result screen shows it.
        {SinglePlayer,
         {""},
         {1},
         time + " at #LeakLake @Rampiro #ipad",
         time + " at Leak Lake! " + ask + "Try Rampiro!"},
        {MultiPlayer, {"Anna", ""}, {1, 2}, "Playing @Rampiro #multiplayer is awesome #ipad", together},
        {Challenge,
         {"", ""},
         {1, 2},
         time + " at #LeakLake better than Player 2! Challenge me (Player 1) at @Rampiro #ipad",
         time + " at Leak Lake!  Better than Player 2! " + ask + "Challenge me (Player 1) at Rampiro!"},
    };
    for (const auto& [mode, names, arrivals, tweet, post] : cases) {
        finishRace(mode, names, arrivals);
        // The closing tag is common to the tweets and is added here, not in the table.
        EXPECT_EQ(share::twitterMessage(), tweet + " #crossplatform");
        EXPECT_EQ(share::facebookMessage(), post);
    }
}

TEST_F(ShareMessages, NameNoMorePlayersThanTheTrackHasRails) {
    // Player 3 is no ghost and bears a default name, which would switch to the general text if the
    // slot were looked at. With two rails it must not be.
    finishRace(GameMode::MultiPlayer, {"Anna", "Bo", "Player 3"}, {1, 2});
    Vars::trackNumberOfRails = 2;
    EXPECT_THAT(share::twitterMessage(), testing::StartsWith("Anna better than Bo at"));
}

TEST_F(ShareMessages, AreEscapedSoThatNoNameCanChangeTheLink) {
    // Letters, digits and @*_+-./ stay as they are. Other characters up to U+00FF become %XX and
    // those above %uXXXX, by code point and not by UTF-8 byte: é gives %E9. The emoji U+1F600
    // needs a surrogate pair, D83D and DE00.
    EXPECT_EQ(share::escape("aZ9@*_+-./ #'\"&=é€😀"), "aZ9@*_+-./%20%23%27%22%26%3D%E9%u20AC%uD83D%uDE00");

    // Unescaped, this name would add a parameter of its own to the link. MatchesRegex has to match
    // the whole text, so the closing class proves that no further & or = follows.
    finishRace(GameMode::SinglePlayer, {"&u=x"}, {1});
    EXPECT_THAT(share::twitterUrl(),
                testing::MatchesRegex("https://twitter.com/home\\?status=00%2731%22[^&= ]*"));
    EXPECT_THAT(share::facebookUrl(),
                testing::MatchesRegex(".*/sharer.php\\?u=https://www.rampiro.example/\\?t=00%27[^&= ]*"));
}

} // namespace
} // namespace rampiro
