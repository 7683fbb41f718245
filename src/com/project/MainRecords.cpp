/*
 * Keeps the players' names, cars, wins and best times, in memory as a list of records and on disk
 * as JSON. Loading builds one record for each player slot, and the other methods find a record by
 * the player's id less one. Saving writes the whole list anew. A change of car goes into the
 * record without a call to save here, while storeNames saves at once.
 */
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "platform/data/LocalStore.hpp"

namespace rampiro {

namespace {

constexpr const char* RECORDS_STORE = "playerNames";
constexpr const char* PLAYERS = "players";

// A store may have been written by anything, so each field is read by itself and a bad one spoils no other.

const Json& entry(const Json& list, std::size_t index) {
    // Static, because a reference to it is returned and must outlive the call.
    static const Json none;
    return list.is_array() && index < list.size() ? list[index] : none;
}

std::optional<int> readCar(const Json& value) {
    const std::optional<int> car = asInt(value);
    // An empty optional compares less than any number, so an unreadable value fails the first test
    // and comes out empty, just like an id outside the range of carIds.
    return car >= Vars::carIds.front() && car <= Vars::carIds.back() ? car : std::nullopt;
}

int readPositive(const Json& value, int otherwise) {
    const std::optional<int> number = asInt(value);
    // An empty optional is not greater than 0 either, so unreadable, zero and negative values all
    // give the fallback: a stored -5 for wins is read as 0.
    return number > 0 ? *number : otherwise;
}

StoredPlayer readRecord(const Json& stored) {
    StoredPlayer record;
    if (const Json& name = member(stored, "name"); name.is_string()) {
        record.name = name.get<std::string>();
    }
    record.car = readCar(member(stored, "car"));
    // Without a valid last choice the stored car counts as the choice, and without that 0, which
    // writeRecord takes as no choice.
    record.lastCarSelectedByTheUser =
        readCar(member(stored, "lastCarSelectedByTheUser")).value_or(record.car.value_or(0));
    record.wins = readPositive(member(stored, "wins"), 0);
    // Runs over the known tracks and not over the stored ones, so a short or missing list still
    // gives a full set of times, with NONE in the gaps.
    for (std::size_t track = 0; track < Vars::numberOfTracks; ++track) {
        const Json& times = entry(member(stored, "trackTimes"), track);
        record.trackTimes.push_back({readPositive(member(times, "4"), TrackTimes::NONE),
                                     readPositive(member(times, "8"), TrackTimes::NONE)});
    }
    return record;
}

Json writeRecord(const StoredPlayer& record) {
    Json stored{{"name", record.name ? Json(*record.name) : Json()},
                {"car", record.car ? Json(*record.car) : Json()},
                {"wins", record.wins}};
    if (record.lastCarSelectedByTheUser != 0) {
        stored["lastCarSelectedByTheUser"] = record.lastCarSelectedByTheUser;
    }
    for (const TrackTimes& times : record.trackTimes) {
        stored["trackTimes"].push_back({{"4", times.fourLaps}, {"8", times.eightLaps}});
    }
    return stored;
}

StoredPlayer& recordOf(const PlayerSlot& player) {
    return Vars::sharedObjectPlayersData.at(static_cast<std::size_t>(player.id - 1));
}

} // namespace

void Main::saveSharedObjectData() {
    // Starts as an array so that an empty list is stored as one and not as null.
    Json records = Json::array();
    for (const StoredPlayer& record : Vars::sharedObjectPlayersData) {
        records.push_back(writeRecord(record));
    }
    LocalStore(RECORDS_STORE).data()[PLAYERS] = std::move(records);
}

void Main::loadSharedObjectData() {
    LocalStore store(RECORDS_STORE);
    Vars::sharedObjectPlayersData.clear();
    for (PlayerSlot& player : Vars::players) {
        // Stored entries are picked by id while records are appended in slot order. The two agree,
        // and recordOf works, as long as the slots stand in id order from 1.
        const Json& stored = entry(member(store.data(), PLAYERS), static_cast<std::size_t>(player.id - 1));
        const StoredPlayer& record = Vars::sharedObjectPlayersData.emplace_back(readRecord(stored));
        // With no valid stored car the slot keeps the car it has.
        if (record.car) {
            player.car = *record.car;
            player.lastCarSelectedByTheUser = record.lastCarSelectedByTheUser;
        }
    }
    // Waits for the end of the loop, since recordOf needs the records to be there.
    takeStoredNames();
}

void Main::takeStoredNames() {
    for (PlayerSlot& player : Vars::players) {
        if (const std::string name = recordOf(player).name.value_or(""); !name.empty()) {
            player.name = name;
        }
    }
}

void Main::storeNames() {
    for (const PlayerSlot& player : Vars::players) {
        // A ghost's name is skipped, so the name stored for that slot survives a race against one.
        if (!player.isGhost) {
            recordOf(player).name = player.name;
        }
    }
    saveSharedObjectData();
}

void Main::stage_carChangedHandler(const ProjectEvent& event) {
    const auto& [playerId, carId] = event.data<ProjectEvent::Car>();
    PlayerSlot& player = Vars::player(playerId);
    player.car = carId;
    // A ghost's car was nobody's choice.
    if (!player.isGhost) {
        StoredPlayer& record = recordOf(player);
        record.car = record.lastCarSelectedByTheUser = player.lastCarSelectedByTheUser = carId;
    }
    checkCars();
}

} // namespace rampiro
