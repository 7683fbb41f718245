/*
 * Decides whether a track or car is open to the first player and words the condition for one that
 * can be locked. Both answers start from the same table entry, found by id, and a missing entry
 * means that it is always free. The entry's wins field selects the kind of condition: nonzero asks
 * for wins, zero for a four-lap time.
 */
#include "com/project/Unlocks.hpp"
#include "com/project/Vars.hpp"
#include "framework/localization/Localizator.hpp"

#include <algorithm>

namespace rampiro {
namespace {

constexpr int UNLOCKING_LAPS = 4;

const Unlock* findUnlock(const Unlocks& unlocks, int id) {
    const auto found =
        std::find_if(unlocks.begin(), unlocks.end(), [id](const Unlock& unlock) { return unlock.id == id; });
    return found == unlocks.end() ? nullptr : &*found;
}

bool isEarned(const Unlock* unlock) {
    if (unlock == nullptr) {
        return true;
    }
    if (unlock->wins != 0) {
        const auto& records = Vars::sharedObjectPlayersData;
        return records.empty() || records.front().wins >= unlock->wins;
    }
    const int best = Vars::bestTime(unlock->trackId, UNLOCKING_LAPS);
    // NONE is -1 and would pass as a very fast time, so it is ruled out first. The limit itself
    // counts: 30000 on track 16 unlocks car 24, 30001 does not.
    return best != TrackTimes::NONE && best <= unlock->time;
}

std::string highlighted(const std::string& text) {
    return "<font color=\"#de4713\">" + text + "</font>";
}

std::string describe(const Unlock* unlock, std::string_view rewardKey) {
    if (unlock == nullptr) {
        return {};
    }
    // Tests wins first, as isEarned does, so the text names the condition that is really checked.
    if (unlock->wins != 0) {
        return Localizator::text("winAtLeast") + " " +
               highlighted(std::to_string(unlock->wins) + " " + Localizator::text("races")) + "<br> " +
               Localizator::text(rewardKey);
    }
    return Localizator::text("doBetterThat") + " " + highlighted(Vars::convertRaceTiming(unlock->time)) +
           " " + Localizator::text("onTrack") + " " +
           highlighted('"' + Vars::trackName(unlock->trackId) + '"') + " " + Localizator::text(rewardKey);
}

} // namespace

bool Vars::playerCanPlayThisTrack(int id) {
    return isEarned(findUnlock(TRACK_UNLOCKS, id));
}

bool Vars::playerCanUseThisCar(int carId) {
    return isEarned(findUnlock(CAR_UNLOCKS, carId));
}

std::string Vars::getBlockedTrackText(int id) {
    return describe(findUnlock(TRACK_UNLOCKS, id), "toUnlockTheTrack");
}

std::string Vars::getBlockedCarText(int carId) {
    return describe(findUnlock(CAR_UNLOCKS, carId), "toUnlockTheCar");
}

} // namespace rampiro
