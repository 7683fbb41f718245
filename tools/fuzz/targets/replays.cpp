// Recorded races: a file of them, the compact form, and a ghost that drives the start of one.

#include "com/project/slot_car_racing/cars/Replays.hpp"

#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "race/RaceRig.hpp"
#include "shared/Fuzzing.hpp"

namespace rampiro::fuzz {

namespace {

constexpr int TICKS_DRIVEN = 20;

void drive(const std::string& ticks) {
    // Built once, on the first replay, and then prepared anew for each race.
    static headless::HeadlessHost host;
    static race::RaceRig rig(host, race::readTrackFile(RAMPIRO_SOURCE_DIR "/assets/tracks/track1.xml"));
    rig.prepare(4, {{.rail = 1}, {.rail = 2, .replay = ticks}});
    rig.manager().endPause();
    // Each frame comes a second late, so the countdown takes few of them.
    while (!rig.manager().publicRaceIsRunning()) {
        skip(host, 1);
    }
    host.runFrames(TICKS_DRIVEN);
    forgetNotes(host);
}

} // namespace

void take(std::string_view input) {
    // The results are dropped: here only a crash or an escaped error is a finding.
    for (const RecordedRace& race : Replays::parse(input)) {
        expandReplay(race.replay);
    }
    const std::optional<std::string> ticks = expandReplay(input);
    // An input that cannot be expanded is no finding, and there is nothing to drive.
    if (!ticks) {
        return;
    }
    require(ticks->size() <= MAX_REPLAY_TICKS, "a replay is too long");
    // Only ticks made of 0 and 1 have to survive the round trip: "0110" must come back as "0110".
    // Empty ticks are checked too.
    if (ticks->find_first_not_of("01") == std::string::npos) {
        require(expandReplay(compactReplay(*ticks)) == ticks,
                "a replay changes on its way through the compact form");
    }
    drive(*ticks);
}

} // namespace rampiro::fuzz
