// What the other client of the messaging edition sends, a message a line, to a player who says yes to
// everything. An input's first line says whether that client is the `inviter`. An empty line is a silence,
// and `$` stands for the race's id.

#include "com/project/ClientsCommunicationManager.hpp"
#include "com/project/MessengerMain.hpp"
#include "shared/Fuzzing.hpp"
#include "shared/RunningContest.hpp"

namespace rampiro::fuzz {

namespace {

using Protocol = ClientsCommunicationManager;

constexpr int MOST_LINES = 40;

void playAlong(RunningContest& game) {
    if (Protocol::phase() == Protocol::Phase::Asked && game.player.sees("waiter")) {
        game.host.tap(game.player.part("waiter/buttons/Sì"));
    }
    Protocol::trackSelected(1);
}

std::string withRaceId(std::string line) {
    const std::size_t place = line.find('$');
    return place == std::string::npos ? line : line.replace(place, 1, ServerServices::raceId);
}

} // namespace

void take(std::string_view input) {
    static RunningContest game;
    [[maybe_unused]] static const bool answering = [] {
        game.host.http().reply("pellixServices", "<response><status>OK</status></response>");
        return true;
    }();

    game.other.emplace(takeLine(input) == "inviter" ? Friend::Role::Inviter : Friend::Role::Invited);
    for (int line = 0; line < MOST_LINES && !input.empty(); ++line) {
        const std::string_view message = takeLine(input);
        game.other->sendText(withRaceId(std::string(message)));
        skip(game.host, message.empty() ? 4 : 0.5);
        skip(game.host, 0.5);
        playAlong(game);
    }
    game.goHome();
}

} // namespace rampiro::fuzz
