/*
 * Sends the game's login and score requests as reloads of loading items, one for each service
 * name, and turns their outcomes into events. registerServices must run first, because call reuses
 * the item registered under the service name and owner. call attaches the form, reloads the item
 * and then empties the form; the reply reaches one of the two handlers, which refreshes the shared
 * profile where the service tells who is logged in and passes the event to the listeners. The race
 * requests also carry the shared raceId, which has to be set before them.
 */
#include "com/project/ServerServices.hpp"

#include "com/project/GameOptions.hpp"
#include "com/project/Vars.hpp"
#include "framework/loading/LoadingManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Trace.hpp"

#include <ctime>

namespace rampiro {

namespace {

constexpr double LARGEST_RANDOM_PART = 1000000;

LoadingOwner owner() {
    return LoadingOwner::of<ServerServices>();
}

// The key begins with the item's id, which is the service name. A key without the divider comes
// back whole, since find then gives npos.
std::string serviceOf(const LoadingEvent& event) {
    const std::string key = event.key();
    return key.substr(0, key.find(LoadingManager::DIVIDER));
}

std::string toText(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

// The values fill the struct by position, so their order must stay that of the fields. Tracks 1 to
// 3 land in bestTimes[0] to bestTimes[2].
ServerServices::Profile ServerServices::Profile::read(const Xml& element) {
    return {element.childText("uid"),
            element.childText("username"),
            element.childText("score"),
            element.childText("wins"),
            {element.childText("track1BestTime"), element.childText("track2BestTime"),
             element.childText("track3BestTime")},
            element.childText("highScorePosition")};
}

void ServerServices::registerServices() {
    profile = {};
    for (const std::string_view service : SERVICES) {
        const std::string name(service);
        // Each call loads the same address again, so a cached answer could take the place of a new
        // one. The .aspx ending does not show that the reply is XML, hence the indicated type.
        LoadingManager::add(GameOptions::current().serverUrl + "/pellixServices/" + name + ".aspx", name,
                            owner(),
                            {.preventCaching = true, .indicatedExtension = LoadingManager::XML_TYPE});
    }
}

void ServerServices::generateRaceId() {
    const System& system = Runtime::current().host().system;
    // gmtime_r applies no time zone, so the local offset is added first to make the calendar
    // fields local. The sum is in milliseconds, time_t in seconds.
    const auto localSeconds = static_cast<std::time_t>((system.date() + system.localTimeOffset()) / 1000);
    std::tm calendar{};
    gmtime_r(&localSeconds, &calendar);
    std::array<char, 32> date{};
    std::strftime(date.data(), date.size(), "%Y%m%d%M%S", &calendar);
    // The random number is not padded, so the id's length varies: a random() of 0.25 puts 250000
    // before the digits of the date.
    raceId = std::to_string(std::lround(Runtime::current().random() * LARGEST_RANDOM_PART)) + date.data();
}

void ServerServices::isLogged() {
    call(ServerServiceEvent::IS_LOGGED, std::nullopt);
}

void ServerServices::login(const std::string& username, const std::string& password) {
    call(ServerServiceEvent::LOGIN, FormVariables{{"username", username}, {"password", password}});
}

void ServerServices::register_(const Applicant& applicant) {
    call(ServerServiceEvent::REGISTER, FormVariables{{"username", applicant.username},
                                                     {"password", applicant.password},
                                                     {"email", applicant.email},
                                                     {"name", applicant.name},
                                                     {"surname", applicant.surname}});
}

void ServerServices::hallOfFame(int limit, bool pretty) {
    call(ServerServiceEvent::HALL_OF_FAME,
         FormVariables{{"limit", std::to_string(limit)}, {"pretty", toText(pretty)}});
}

void ServerServices::raceWillStart(int playerNumber, int trackId) {
    call(ServerServiceEvent::RACE_WILL_START, withRace(playerNumber, trackId, {}));
}

void ServerServices::raceEnded(int playerNumber, int trackId, int raceTiming) {
    call(ServerServiceEvent::RACE_ENDED,
         withRace(playerNumber, trackId, {{"raceTiming", std::to_string(raceTiming)}}));
}

void ServerServices::saveData(int playerNumber, int trackId, int raceTiming, bool isWinner,
                              const std::string& replay) {
    call(ServerServiceEvent::SAVE_DATA, withRace(playerNumber, trackId,
                                                 {{"raceTiming", std::to_string(raceTiming)},
                                                  {"isWinner", toText(isWinner)},
                                                  {"replay", replay}}));
}

void ServerServices::call(std::string_view service, std::optional<FormVariables> fields) {
    const std::string id(service);
    // The form has to be in place before the reload that sends it.
    LoadingManager::changeVarOptions(id, owner(), {.post = std::move(fields)});
    LoadingManager::reload(id, owner(), [](const LoadingEvent& event) {
        // Events of other types pass without a dispatch, so listeners hear only of the end of a
        // load.
        if (event.type() == LoadingEvent::COMPLETE) {
            service_completeHandler(event);
        } else if (event.type() == LoadingEvent::ERROR) {
            service_errorHandler(event);
        }
    });
    // The item lives for the whole run, and must not keep a password for as long.
    LoadingManager::changeVarOptions(id, owner(), {});
}

// Takes the fields that one service adds and completes them with those that all race requests
// share. raceId is read at the time of the call, so a later change does not reach a request
// already built.
FormVariables ServerServices::withRace(int playerNumber, int trackId, FormVariables fields) {
    fields.insert({{"playerNumber", std::to_string(playerNumber)},
                   {"trackId", std::to_string(trackId)},
                   {"raceId", raceId}});
    return fields;
}

void ServerServices::service_completeHandler(const LoadingEvent& event) {
    const std::string service = serviceOf(event);
    // A reply that holds no XML becomes an empty element, so listeners still get their event.
    ServerServiceEvent reply(event.getContent().xml.value_or(Xml()), service);

    if (service != ServerServiceEvent::HALL_OF_FAME) {
        const std::string line = service + "--> " + reply.response.toString();
        trace(line);
        Vars::log(line);
    }
    // The profile is brought up to date before the dispatch, so a listener can already read the
    // new user from it.
    if (service == ServerServiceEvent::IS_LOGGED) {
        isLoggedResponse(reply);
    } else if (service == ServerServiceEvent::LOGIN) {
        loginResponse(reply);
    }
    dispatchEvent(std::move(reply));
}

void ServerServices::isLoggedResponse(const ServerServiceEvent& reply) {
    // A refusal leaves the profile as it was: after a failed login it still describes the user
    // known before.
    if (reply.isOk()) {
        profile = Profile::read(reply.response);
    }
}

void ServerServices::service_errorHandler(const LoadingEvent& event) {
    dispatchEvent({{.name = serviceOf(event)}, ServerServiceEvent::FAILED});
}

} // namespace rampiro
