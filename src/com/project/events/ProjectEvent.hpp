#pragma once

#include "platform/events/Event.hpp"

#include <variant>

namespace rampiro {

/// How screens, panels and buttons tell the root what the user did. It does not bubble: listen at the stage
/// in the capture phase, or on the sender.
///
///     dispatchEvent(ProjectEvent(ProjectEvent::Car{1, 7}, ProjectEvent::CAR_CHANGED));
///     event.data<ProjectEvent::Car>().carId
class ProjectEvent : public Event {
public:
    static constexpr std::string_view AHEAD = "projectEventAhead";
    static constexpr std::string_view BACK = "projectEventBack";
    static constexpr std::string_view CAR_CHANGED = "projectEventCarChanged";
    static constexpr std::string_view TRACK_SELECTED = "projectEventTrackSelected";
    static constexpr std::string_view GHOST_SELECTED = "projectEventGhostSelected";
    static constexpr std::string_view PLAYER_ENABLED = "projectEventPlayerEnabled";
    static constexpr std::string_view PLAYER_DISABLED = "projectEventPlayerDisabled";
    static constexpr std::string_view PLAYER_CONFIRMED = "projectEventPlayerConfirmed";
    static constexpr std::string_view PLAYER_NOT_CONFIRMED = "projectEventPlayerNotConfirmed";

    /// Of AHEAD and BACK.
    struct Move {
        std::string section; ///< empty for the next step of the game flow
    };

    struct Car {
        int playerId;
        int carId;
    };

    struct Track {
        int trackId;
        int numberOfRails;
    };

    struct Ghost {
        std::string name;
        int time; ///< milliseconds
        std::string gameId;
    };

    /// Of the four PLAYER_ types.
    struct Player {
        int playerId;
    };

    using Data = std::variant<Move, Car, Track, Ghost, Player>;

    ProjectEvent(Data data, std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _data(std::move(data)) {}

    static ProjectEvent ahead(std::string_view section = {}) { return {Move{std::string(section)}, AHEAD}; }
    static ProjectEvent back() { return {Move{}, BACK}; }

    /// Throws std::bad_variant_access for the payload of another type.
    template <typename Payload>
    const Payload& data() const {
        return std::get<Payload>(_data);
    }

    void clear() {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ProjectEvent>(*this); }
    std::string toString() const override {
        return "[Class ProjectEvent] " + type() + " dispatched by " + targetToString();
    }

private:
    Data _data;
};

} // namespace rampiro
