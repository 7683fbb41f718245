// The local stores. An input's first line names the store, and the rest is its text.

#include "com/project/Main.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "shared/Fuzzing.hpp"
#include "shared/RunningGame.hpp"

namespace rampiro::fuzz {

namespace {

// Whatever the input's text holds, only the records that the first load made of it are compared,
// after one save and one more load.
void usePlayers(RunningGame& game) {
    Main::root().loadSharedObjectData();
    // A copy, since the second load fills the same list and a reference would compare it with
    // itself.
    const std::vector<StoredPlayer> records = Vars::sharedObjectPlayersData;
    Main::root().saveSharedObjectData();
    Main::root().loadSharedObjectData();
    require(Vars::sharedObjectPlayersData == records, "the players change on their way through the store");

    game.choose(GameMode::MultiPlayer);
    game.goTo(address::TRACK_OPTIONS);
}

void resendRecords(RunningGame& game) {
    ReplayManager::init();
    ReplayManager::startGame(1);
    for (const double seconds : {5, 3, 3600}) {
        skip(game.host, seconds);
    }
}

void showNotices(RunningGame& game) {
    game.goTo(address::HOME);
    game.goTo(address::TRACK_OPTIONS);
}

const std::map<std::string, void (*)(RunningGame&)> STORES{
    {"playerNames", usePlayers}, {"gameData", resendRecords}, {"remoteNotices", showNotices}};

} // namespace

void take(std::string_view input) {
    static RunningGame game;
    // The game is kept from one input to the next, so a known store ends at home again, and an
    // unknown name leaves the game untouched.
    if (const auto store = STORES.find(std::string(takeLine(input))); store != STORES.end()) {
        // The name has been taken off by now, so only the rest becomes the store's text.
        game.host.stores().texts[store->first] = input;
        store->second(game);
        game.goHome();
    }
}

} // namespace rampiro::fuzz
