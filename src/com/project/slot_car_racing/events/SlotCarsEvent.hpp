#pragma once

#include "com/project/slot_car_racing/race/RaceStatus.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"
#include "platform/events/Event.hpp"

namespace rampiro {

/// Something that happened in a race, announced by the race manager and on it alone.
class SlotCarsEvent : public Event {
public:
    // About the whole race: these come once for each of the track's four cars, with a fresh snapshot.
    static constexpr std::string_view RACE_WILL_START_SOON = "raceWillStartSoon";
    static constexpr std::string_view RACE_STATUS_CHANGE = "raceStatusChange";
    static constexpr std::string_view RACE_START_COUNTDOWN = "raceStartCountdown";
    static constexpr std::string_view RACE_START = "raceStart";

    // About one car, with its live snapshot.
    static constexpr std::string_view REPLAY_MANAGEMENT = "replayManagement";
    static constexpr std::string_view RACE_ENTER_FRAME = "raceEnterFrame";
    static constexpr std::string_view CAR_WILL_SLIDE = "carWillSlide"; ///< lifting now prevents the slide
    static constexpr std::string_view CAR_SLIDE = "carSlide";
    static constexpr std::string_view CAR_SLIDE_END = "carSlideEnd";
    static constexpr std::string_view LAP_COMPLETED = "lapCompleted";
    static constexpr std::string_view RACE_END = "raceEnd";

    static constexpr std::string_view RACE_COMPLETED_FROM_ALL_PLAYERS = "raceCompletedFromAllPlayers";

    // Reserved: no race sends these.
    static constexpr std::string_view CAR_DOUBLED = "carDoubled";
    static constexpr std::string_view RACE_PAUSE = "racePause";
    static constexpr std::string_view RACE_END_PAUSE = "raceEndPause";
    static constexpr std::string_view FINISHING_LINE_PASSED = "finishingLinePassed";

    struct Data {
        int secondsMissing; ///< of RACE_START_COUNTDOWN: 4 down to 0
    };

    using Event::Event;

    std::unique_ptr<Event> clone() const override { return std::make_unique<SlotCarsEvent>(*this); }
    std::string toString() const override { return "[Class SlotCarsEvent] " + type(); }

    /// Good for the length of the dispatch. The track model shares out those worth keeping.
    SlotCarsRaceSnapshot* slotCarsRaceSnapshot = nullptr;
    RaceStatus raceStatus = RACE_STOPPED;
    double raceTiming = 0; ///< left to the sender; the manager puts the time in the snapshot
    Data data{};
};

} // namespace rampiro
