#pragma once

#include "platform/data/Xml.hpp"
#include "platform/events/Event.hpp"

namespace rampiro {

/// A reply of one of the login and score services; its type is the service's name.
class ServerServiceEvent : public Event {
public:
    static constexpr std::string_view IS_LOGGED = "isLogged";
    static constexpr std::string_view LOGIN = "login";
    static constexpr std::string_view REGISTER = "register";
    static constexpr std::string_view HALL_OF_FAME = "hallOfFame";
    static constexpr std::string_view RACE_WILL_START = "raceWillStart";
    static constexpr std::string_view RACE_ENDED = "raceEnded";
    static constexpr std::string_view SAVE_DATA = "saveData";

    /// A call brought no reply. The response is an empty element named for the service.
    static constexpr std::string_view FAILED = "serviceFailed";

    ServerServiceEvent(Xml reply, std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), response(std::move(reply)) {}

    bool isOk() const { return response.childText("status") == "OK"; }
    std::string_view service() const { return type() == FAILED ? response.name : type(); }

    std::unique_ptr<Event> clone() const override { return std::make_unique<ServerServiceEvent>(*this); }
    std::string toString() const override {
        return "[Class ServerServiceEvent] " + type() + " response: " + response.toString();
    }

    Xml response;
};

} // namespace rampiro
