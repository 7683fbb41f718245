/*
 * Makes up what the servers answer and what earlier runs have left in the stores. sampleReply()
 * sorts a request by its purpose and then by its address, and small builders for names, times and
 * replays feed the larger ones. Odd names and refusals are mixed in, but the JSON and XML keep
 * their form; callers that want broken text pass the result through garbled().
 */
#include "randomplay/Samples.hpp"

#include "com/project/Game.hpp"
#include "com/project/GameServer.hpp"
#include "com/project/Vars.hpp"
#include "hosts/native/GameFiles.hpp"
#include "platform/library/Module.hpp"
#include "randomplay/Oddities.hpp"

namespace rampiro::randomplay {

namespace {

constexpr std::string_view MODES[] = {"singlePlayerMode", "multiPlayerMode", "challengeMode"};

std::string name(Dice& dice) {
    return dice.oneIn(4) ? oddText(dice) : "Racer " + std::to_string(dice.between(1, 99));
}

int raceTime(Dice& dice) {
    return dice.between(20'000, 90'000);
}

int car(Dice& dice) {
    return dice.among(Vars::carIds);
}

std::string replay(Dice& dice) {
    std::string text;
    for (int presses = dice.between(1, 120); presses > 0; --presses) {
        // Two rounds with 12 and 7 give (1x12)000(1x7)000.
        text += "(1x" + std::to_string(dice.between(5, 30)) + ")000";
    }
    return text;
}

Json standing(int position, Dice& dice) {
    return {{"position", position}, {"nick", name(dice)}, {"amount", raceTime(dice)}, {"id", position}};
}

Json chart(Dice& dice) {
    Json results{{"list", Json::array()}};
    // A last position of 0 leaves the list in place but empty.
    for (int position = 1, last = dice.between(0, 12); position <= last; ++position) {
        results["list"].push_back(standing(position, dice));
    }
    // This position is rolled apart from the list, so it may repeat one that is there or lie far
    // beyond the end.
    if (dice.oneIn(2)) {
        results["currentUser"] = standing(dice.between(1, 30), dice);
    }
    return results;
}

Json ghost(Dice& dice) {
    Json race = standing(1, dice);
    // The lower bound of 1 keeps the range in order while the number of rails is still 0.
    race.update({{"rail", dice.between(1, std::max(Vars::trackNumberOfRails, 1))},
                 {"carId", car(dice)},
                 {"attributes", replay(dice)}});
    return {{"list", Json::array({race})}};
}

Json notice(Dice& dice) {
    Json notice{{"id", dice.between(1, 2)},
                {"mode", dice.among(MODES)},
                {"appearingType",
                 dice.among({"always", "onceInADay", "everyTotStarts", "onlyTotTimes", "onceForStart"})},
                {"totStarts", dice.between(0, 9)},
                {"totTimes", dice.between(0, 9)},
                {"text", "Beat the <b>weekly best</b>, " + oddText(dice)}};
    // What a notice may lack. Each extra is kept or dropped by its own roll, so a notice can have
    // none of the five or all of them. The expiry comes as a number or as a written date, so the
    // reader has to cope with both.
    const Json extras{{"title", name(dice)},
                      {"imageURL", "http://pictures.example/" + std::to_string(dice.between(1, 3))},
                      {"link", "https://club.example"},
                      {"expireDate", dice.among({Json(4'000'000'000'000), Json("2040-06-12T10:00:00Z")})},
                      {"firstLineButtonText", name(dice)}};
    for (const auto& [key, value] : extras.items()) {
        if (dice.oneIn(2)) {
            notice[key] = value;
        }
    }
    return notice;
}

Json notices(Dice& dice) {
    // Starts as an object, so that a table without notices is written as {} and not as null.
    Json table = Json::object();
    for (const std::string_view address : Vars::gameProcess) {
        if (dice.oneIn(2)) {
            table[std::string(address)] = notice(dice);
        }
    }
    return table;
}

std::string gameServerReply(std::string_view url, Dice& dice) {
    // A name check is refused half the time, other requests one time in twenty. A refusal still
    // carries the results or notices added below.
    Json reply{
        {"status", {{"result", dice.oneIn(url.ends_with(GameServer::NAME_CHECK) ? 2 : 20) ? "ko" : "ok"}}}};
    if (url.ends_with(GameServer::START_GAME)) {
        reply["results"] = {{"token", "0123456789abcdef"}};
    } else if (url.ends_with(GameServer::GHOST_BY_ID)) {
        reply["results"] = ghost(dice);
    } else if (url.ends_with(GameServer::noticesPath())) {
        reply["notices"] = notices(dice);
    } else {
        reply["results"] = chart(dice);
    }
    // The game reads every reply as XML content first.
    std::string text = writeJson(reply);
    for (std::size_t place = 0; (place = text.find_first_of("<&", place)) != std::string::npos;) {
        text.replace(place, 1, text[place] == '<' ? "\\u003c" : "\\u0026");
    }
    return text;
}

std::string scoreServiceReply(std::string_view url, Dice& dice) {
    const auto element = [](const std::string& tag, const std::string& text) {
        return "<" + tag + ">" + text + "</" + tag + ">";
    };
    // Questions about the login are answered with KO half the time, others one time in ten. The
    // profile is sent in either case.
    const bool aboutLogin = url.find("isLogged") != std::string_view::npos;
    std::string profile = element("username", "Racer");
    for (const char* tag : {"uid", "score", "wins", "track1BestTime", "track2BestTime", "track3BestTime",
                            "highScorePosition"}) {
        // A third of the numbers are -1, the others look like race times, whatever the tag.
        profile += element(tag, std::to_string(dice.oneIn(3) ? -1 : raceTime(dice)));
    }
    const std::string status = element("status", dice.oneIn(aboutLogin ? 2 : 10) ? "KO" : "OK");
    // The profile goes in twice, directly under the response and again inside user, so one reply
    // serves readers of either place.
    return element("response", status + profile + element("user", profile));
}

std::string picture() {
    // Takes the first picture in the game's own module, or gives an empty text if it has none. The
    // result is a string of its own, because the loader ends with this call.
    const Module loader(native::readGameFile(outermostModulePath(true)));
    for (const Asset& asset : loader.assets()) {
        if (asset.kind == Asset::Kind::Picture) {
            return std::string(asset.bytes);
        }
    }
    return {};
}

Json storedPlayer(Dice& dice) {
    Json player{{"name", name(dice)}, {"car", car(dice)}, {"wins", dice.among({0, 4, 100})}};
    for (int track = 0; track < Vars::numberOfTracks; ++track) {
        // The first push_back turns the missing entry into an array, so without tracks the player
        // has no trackTimes at all.
        player["trackTimes"].push_back({{"4", dice.among({-1, 25'000})}, {"8", raceTime(dice)}});
    }
    return player;
}

Json unsentRecord(Dice& dice) {
    return {{"timerId", dice.between(1, 9)},
            {"name", name(dice)},
            {"numberOfPlayers", 4},
            {"trackId", 1},
            {"laps", 4},
            {"rail", 2},
            {"carId", car(dice)},
            {"playerId", 1},
            {"os", "android"},
            {"gameMode", dice.among(MODES)},
            {"token", dice.among({"", "0123456789abcdef"})},
            {"time", dice.oneIn(4) ? 0 : raceTime(dice)},
            {"replay", replay(dice)}};
}

} // namespace

std::string sampleReply(const headless::Exchange& request, Dice& dice) {
    if (request.purpose == HttpRequest::Purpose::Picture) {
        return picture();
    }
    if (request.purpose == HttpRequest::Purpose::Module) {
        // A module's address serves as the name of the game file to read.
        return native::readGameFile(request.url);
    }
    // Drops the query, so that the ends_with tests see the end of the path. Without a question
    // mark find() gives npos and substr() keeps the whole address.
    const std::string_view url = std::string_view(request.url).substr(0, request.url.find('?'));
    return url.find("/core/") != std::string_view::npos ? gameServerReply(url, dice)
                                                        : scoreServiceReply(url, dice);
}

std::map<std::string, std::string> sampleStores(Dice& dice) {
    // The elements of a braced list are evaluated from left to right, so the four calls roll the
    // dice in a fixed order and the same seed gives the same stores.
    const auto listOf = [&dice](Json (*make)(Dice&)) {
        return Json::array({make(dice), make(dice), make(dice), make(dice)});
    };
    return {{"playerNames", writeJson({{"players", listOf(storedPlayer)}})},
            {"gameData", writeJson({{"gameDatas", listOf(unsentRecord)}})},
            {"remoteNotices", writeJson({{"notices", notices(dice)}})}};
}

} // namespace rampiro::randomplay
