/*
 * Answers a call by looking its path up in a table of functions that check the form, query the
 * database or the notices file and return JSON. A race takes two calls: start stores it under the
 * md5 of a random token and sends the token, and stop finds it by that md5 and finishes it. The
 * function run adds the status to each reply and turns a Refusal into "ko"; the text is then
 * cleared of markup characters.
 */
#include "server/game/GameServices.hpp"

#include "server/Digests.hpp"
#include "server/Names.hpp"
#include "server/Refusal.hpp"
#include "server/game/Chart.hpp"
#include "server/game/Races.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace rampiro::server {
namespace {

using Json = nlohmann::json;
using enum Transaction::Access;

constexpr int ENGINE_VERSION = 2; // a replay fits only the engine that recorded it
constexpr int CARS = 24;
constexpr int NO_CAR = 99999999;
constexpr int NO_TIME = -1;
constexpr int LONGEST_CHART = 100;
constexpr std::size_t LONGEST_NAME = 64;
constexpr std::size_t LONGEST_CLIENT_FIELD = 128;
constexpr std::size_t TOKEN_LENGTH = 32;

// Everything but the moment is a reference, so a context must not outlive the call it serves.
struct Context {
    Database& database;
    const std::filesystem::path& noticesFile;
    const Form& form;
    Moment now;
};

/// The fields in which the game describes itself. Nothing is made of them, so they may be left out.
void checkClient(const Form& form) {
    for (const char* name : {"platform", "deviceType", "lang", "appId", "systemAutoCall"}) {
        if (form.has(name)) {
            // The value is dropped; reading it is what checks its length.
            form.text(name, 0, LONGEST_CLIENT_FIELD);
        }
    }
    if (form.has("engineVersion")) {
        form.integerAmong("engineVersion", {ENGINE_VERSION});
    }
}

Course courseOf(const Form& form) {
    return {form.integer("trackId", 1, Course::TRACKS), form.integerAmong("laps", {4, 8})};
}

int carOf(const Form& form) {
    // The first read lets any number up to NO_CAR through, just to recognise that one value. Any
    // other number is read again within 1 to CARS, so 24 is accepted and 25 is not.
    return form.integer("carId", 1, NO_CAR) == NO_CAR ? NO_CAR : form.integer("carId", 1, CARS);
}

// An empty name is accepted here, and a race under it can be stored, but Chart leaves it out of
// the standings. The result refers to text held by the form.
const std::string& nickOf(const Form& form) {
    return form.text("nick", 0, LONGEST_NAME);
}

int lengthOf(const Form& form) {
    return form.integer("length", 1, LONGEST_CHART);
}

Json toJson(const Standing& standing) {
    return {{"position", standing.position},
            {"nick", standing.name},
            {"amount", standing.time},
            {"id", standing.race}};
}

Json listOf(const std::vector<Standing>& standings) {
    Json list = Json::array();
    for (const Standing& standing : standings) {
        list.push_back(toJson(standing));
    }
    // The doubled braces matter: nlohmann makes an object of a list of pairs that start with a
    // string, whereas {"list", list} alone would become an array of two.
    return {{"results", {{"list", list}}}};
}

Json startGame(const Context& context) {
    const Form& form = context.form;
    // The mode is checked but not stored.
    form.textAmong("mode", {"singlePlayer", "challenge", "multiPlayer"});
    // The number of players is the upper limit for the rail: with 2 players rail 3 is refused,
    // with 4 it is accepted.
    const Race race{.name = nickOf(form),
                    .course = courseOf(form),
                    .rail = form.integer("rail", 1, form.integerAmong("players", {2, 4})),
                    .car = carOf(form)};
    const std::string token = randomToken();

    Transaction transaction(context.database, Write);
    // Only the md5 is stored, so the token itself cannot be read back from the database.
    Races(transaction, context.now).open(race, md5(token));
    // The commit comes before the reply, so a token that is sent out belongs to a stored race.
    transaction.commit();
    return {{"results", {{"token", token}}}};
}

Json stopGame(const Context& context) {
    const Form& form = context.form;
    // This must equal the md5 that startGame stored, not the token it sent. The lookup compares
    // text exactly, so the case is evened out first.
    const std::string token = lowerCase(form.text("token", TOKEN_LENGTH, TOKEN_LENGTH));
    const int time = form.raceTime("amount");
    const std::string& replay = form.replay("attributes");
    if (form.boolean("dipendentReplay")) {
        throw Refusal("a race that other cars took a hand in cannot be replayed");
    }

    Transaction transaction(context.database, Write);
    Races races(transaction, context.now);
    std::optional<Race> race = races.withToken(token);
    if (!race) {
        throw Refusal("no race was started with this token");
    }
    // The laps must be those given at the start, which are known only once the race is found.
    form.integerAmong("laps", {race->course.laps});
    // The game sends a stop again when it has missed the reply.
    if (race->time == 0) {
        race->time = time;
        race->replay = replay;
        races.finish(*race);
        transaction.commit();
    }
    // A repeated stop also ends here, with "ok" and nothing written, so the first time and replay
    // stand.
    return Json::object();
}

Json chart(const Context& context, Period period) {
    Transaction transaction(context.database, Read);
    Chart chart(transaction, courseOf(context.form), period, context.now);
    Json reply = listOf(chart.top(lengthOf(context.form)));
    // The player's own standing is looked up apart from the list, so it is sent even when it lies
    // beyond the requested length. Without one, currentUser is left out.
    if (const std::optional<Standing> own = chart.standingOf(nickOf(context.form))) {
        reply["results"]["currentUser"] = toJson(*own);
    }
    return reply;
}

Json searchByName(const Context& context) {
    Transaction transaction(context.database, Read);
    Chart chart(transaction, courseOf(context.form), Period::Ever, context.now);
    return listOf(chart.namesContaining(nickOf(context.form), lengthOf(context.form)));
}

Json searchByTime(const Context& context) {
    // NO_TIME is let through as an ordinary number. No standing is faster than -1, so around finds
    // nothing before it and returns the head of the chart.
    const int time = context.form.integer("amount", NO_TIME, Form::LONGEST_RACE_MS);
    Transaction transaction(context.database, Read);
    Chart chart(transaction, courseOf(context.form), Period::Ever, context.now);
    return listOf(chart.around(time, lengthOf(context.form)));
}

Json searchById(const Context& context) {
    const auto id = context.form.integer<std::int64_t>("id", 1, INT64_MAX);
    Transaction transaction(context.database, Read);
    Json list = Json::array();
    // An id that is unknown, or whose race is still open, gives an empty list and not a refusal.
    if (const std::optional<Race> race = Races(transaction, context.now).finishedWithId(id)) {
        list.push_back({{"id", race->id},
                        {"nick", race->name},
                        {"trackId", race->course.track},
                        {"laps", race->course.laps},
                        {"rail", race->rail},
                        {"carId", race->car},
                        {"amount", race->time},
                        {"attributes", race->replay}});
    }
    return {{"results", {{"list", list}}}};
}

/// Here "ok" means that the name is taken.
Json nameExists(const Context& context) {
    Transaction transaction(context.database, Read);
    // The lookup goes by standings, so a race that was started but not finished does not make its
    // name taken.
    if (!Chart::lists(transaction, nickOf(context.form))) {
        throw Refusal("nobody has this name");
    }
    return Json::object();
}

/// The file is read for every call, so that it can be edited while the server runs.
Json notices(const Context& context, const char* language) {
    std::ifstream file(context.noticesFile);
    // A missing file counts as an empty table and gives empty notices. With false, parse returns a
    // discarded value for broken JSON instead of throwing; that is no object, so it ends in the
    // error below, which run does not catch.
    const Json tables = file ? Json::parse(file, nullptr, false) : Json::object();
    const Json table = tables.is_object() ? tables.value(language, Json::object()) : Json();
    if (!table.is_object()) {
        throw std::runtime_error(context.noticesFile.string() +
                                 " is not a table of notices for each language");
    }
    return {{"notices", table}};
}

using Service = Json (*)(const Context&);

// The lambdas supply the argument that Service has no room for. They capture nothing, which is
// what lets them convert to a function pointer.
const std::map<std::string_view, Service> SERVICES = {
    {"/core/game/start.aspx", startGame},
    {"/core/game/stop.aspx", stopGame},
    {"/core/chart/get.aspx", [](const Context& context) { return chart(context, Period::Ever); }},
    {"/core/chart/week/get.aspx", [](const Context& context) { return chart(context, Period::Week); }},
    {"/core/ghosts/search/name.aspx", searchByName},
    {"/core/ghosts/search/time.aspx", searchByTime},
    {"/core/ghosts/search/id.aspx", searchById},
    {"/core/authentication/nick/exist.aspx", nameExists},
    {"/core/get/notices/en.aspx", [](const Context& context) { return notices(context, "en"); }},
    {"/core/get/notices/it.aspx", [](const Context& context) { return notices(context, "it"); }},
};

Json run(Service service, const Context& context) {
    try {
        // Done inside the try block, so that a wrong engine version is answered with "ko" like any
        // other refusal.
        checkClient(context.form);
        Json reply = service(context);
        // A service has to return an object, since nlohmann throws when a key is added to an
        // array.
        reply["status"] = {{"result", "ok"}};
        return reply;
    } catch (const Refusal& refusal) {
        return {{"status", {{"result", "ko"}, {"message", refusal.what()}}}};
    }
}

/// The game reads a reply as XML content before it decodes it, so nothing in it may look like markup.
std::string withoutMarkup(const Json& reply) {
    std::string text;
    for (const char character : reply.dump(-1, ' ', true)) {
        switch (character) {
        case '<': text += "\\u003c"; break;
        case '>': text += "\\u003e"; break;
        case '&': text += "\\u0026"; break;
        default: text += character;
        }
    }
    return text;
}

} // namespace

std::optional<Reply> GameServices::answer(const Call& call, Moment now) const {
    const auto service = SERVICES.find(call.path);
    if (service == SERVICES.end()) {
        return std::nullopt;
    }
    const Json reply = run(service->second, {_database, _noticesFile, call.form, now});
    return Reply{"application/json; charset=utf-8", withoutMarkup(reply)};
}

} // namespace rampiro::server
