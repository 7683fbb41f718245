#pragma once

#include "com/project/events/ServerServiceEvent.hpp"
#include "framework/core/StaticOnly.hpp"
#include "framework/events/EventHub.hpp"
#include "platform/net/Url.hpp"

#include <array>

namespace rampiro {

class LoadingEvent;

/// The client of the messaging edition's login and score services. Every call ends in a ServerServiceEvent; a
/// second call of a service replaces the first. Times are whole milliseconds.
class ServerServices : public StaticOnly<ServerServices> {
public:
    static constexpr std::array<std::string_view, 7> SERVICES{
        ServerServiceEvent::IS_LOGGED,    ServerServiceEvent::LOGIN,           ServerServiceEvent::REGISTER,
        ServerServiceEvent::HALL_OF_FAME, ServerServiceEvent::RACE_WILL_START, ServerServiceEvent::RACE_ENDED,
        ServerServiceEvent::SAVE_DATA};

    /// A user's standing, in the server's own texts. "-1" stands for no time and for no position.
    struct Profile {
        static constexpr std::string_view NONE = "-1";

        static Profile read(const Xml& element);

        std::string uid;
        std::string username;
        std::string score;
        std::string wins;
        std::array<std::string, 3> bestTimes; ///< by contest track
        std::string highScorePosition;
    };

    struct Applicant {
        std::string username;
        std::string password;
        std::string email;
        std::string name;
        std::string surname;
    };

    /// Of the logged-in user; empty until the server has said who that is.
    static inline Profile profile;

    /// Both clients of a race send the same.
    static inline std::string raceId;

    static void registerServices();
    static void generateRaceId();

    static void isLogged();
    static void login(const std::string& username, const std::string& password);
    static void register_(const Applicant& applicant);
    static void hallOfFame(int limit = 10, bool pretty = true);
    static void raceWillStart(int playerNumber, int trackId);
    static void raceEnded(int playerNumber, int trackId, int raceTiming);
    static void saveData(int playerNumber, int trackId, int raceTiming, bool isWinner,
                         const std::string& replay);

    static void addEventListener(std::string_view type, const Listener& listener,
                                 ListenerOptions options = {}) {
        _hub.addEventListener(type, listener, options);
    }
    static void removeEventListener(std::string_view type, const Listener& listener,
                                    bool useCapture = false) {
        _hub.removeEventListener(type, listener, useCapture);
    }
    static bool dispatchEvent(ServerServiceEvent event) { return _hub.dispatchEvent(std::move(event)); }

private:
    static void call(std::string_view service, std::optional<FormVariables> fields);
    static FormVariables withRace(int playerNumber, int trackId, FormVariables fields);
    static void service_completeHandler(const LoadingEvent& event);

    /// Both answers say who is logged in, when they say OK. The other services' answers change nothing here.
    static void isLoggedResponse(const ServerServiceEvent& reply);
    static void loginResponse(const ServerServiceEvent& reply) { isLoggedResponse(reply); }

    static void service_errorHandler(const LoadingEvent& event);

    static inline EventHub _hub;
};

} // namespace rampiro
