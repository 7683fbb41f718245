// The replies of the messaging edition's login and score services. An input is the reply to every request
// that is made on the way from the end of a race to the hall of fame.

#include "com/project/ClientsCommunicationManager.hpp"
#include "com/project/MessengerMain.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "shared/Fuzzing.hpp"
#include "shared/RunningContest.hpp"

namespace rampiro::fuzz {

void take(std::string_view input) {
    constexpr int LONGEST_CHAIN = 4;
    static std::string body;
    static RunningContest game;
    [[maybe_unused]] static const bool answering = [] {
        game.host.http().respond("", [](headless::Exchange& exchange) { exchange.reply(body); });
        return true;
    }();

    body = input;
    ClientsCommunicationManager::userIsSaving = true;
    ServerServices::raceEnded(1, 1, 40'000);
    for (int request = 0; request < LONGEST_CHAIN; ++request) {
        game.host.advance(0);
    }
    if (Vars::sectionNow != address::HIGHSCORE) {
        MessengerMain::root().leaveFor(address::HIGHSCORE);
        game.host.advance(0);
    }
    game.goHome();
}

} // namespace rampiro::fuzz
