/*
 * Fetches the opponent's recorded race while the player waits. Showing the section sends the
 * request with the opponent's gameId, and the answer comes back to loadingEventHandler. takeRace
 * checks it and stores it in the opponent's slot, after which the section asks to move ahead; an
 * unusable answer leaves a message and the back button instead.
 */
#include "com/project/sections/GhostLoading.hpp"

#include "com/project/GameServer.hpp"
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "framework/localization/Localizator.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace rampiro {

namespace {

/// False, and the slot as it was, for a race that cannot be run on the chosen track.
bool takeRace(const Json& results, PlayerSlot& opponent) {
    const Json& list = member(results, "list");
    if (!list.is_array() || list.empty()) {
        return false;
    }
    const Json& race = list.front();
    // A missing attribute and one that cannot be expanded both end as an empty text, which is
    // refused below.
    std::string replay = expandReplay(asText(member(race, "attributes")).value_or("")).value_or("");
    const int rail = asInt(member(race, "rail")).value_or(0);
    // Rails count from 1 and a missing one becomes 0. On a track with 4 rails, 0 and 5 are both
    // refused.
    if (replay.empty() || rail < 1 || rail > Vars::trackNumberOfRails) {
        return false;
    }
    const std::optional<int> car = asInt(member(race, "carId"));
    const bool carExists = std::find(Vars::carIds.begin(), Vars::carIds.end(), car) != Vars::carIds.end();

    opponent.replay = std::move(replay);
    opponent.rail = rail;
    // An unknown or missing car does not spoil the race: it is still taken, only without a
    // preferred car.
    opponent.preferredCar = carExists ? car : std::nullopt;
    return true;
}

} // namespace

GhostLoading::GhostLoading(const Placement& placement)
    : Section(placement, address::GHOST_LOADING), _loadingText(child<TextField>("loadingText")),
      _ghostCar(child("ghostCar")) {
    GhostLoading::hide();
    setMouseChildren(false);
    child<TextField>("titleText").setText(toUpperCase(Localizator::text("ghostLoading_title")));
    // The request is sent under the same name, so the service must be registered before the
    // section is first shown.
    GameServer::registerService(name(), GameServer::GHOST_BY_ID);
}

void GhostLoading::show(std::string_view address) {
    Section::show(address);
    _loadGhostReplay();
}

void GhostLoading::hide() {
    Section::hide();
    setVisible(false);
}

void GhostLoading::_loadGhostReplay() {
    // A failed attempt leaves the error text up and the car hidden, so both are set back for each
    // new request.
    _loadingText.setText(Localizator::text("ghostLoading_text"));
    _ghostCar.setVisible(true);
    GameServer::call(
        name(), GameServer::withCommonFields({{"id", Vars::player(Vars::OPPONENT_ID).gameId.value_or("")}}),
        {this, &GhostLoading::loadingEventHandler});
}

void GhostLoading::loadingEventHandler(const LoadingEvent& event) {
    const bool ended = event.type() == LoadingEvent::COMPLETE || event.type() == LoadingEvent::ERROR;
    // Progress events are ignored, and so is an answer that arrives after the player has left,
    // which would otherwise change the opponent's slot and move another section on.
    if (!ended || Vars::sectionNow != address::GHOST_LOADING) {
        return;
    }
    if (takeRace(GameServer::readResults(event), Vars::player(Vars::OPPONENT_ID))) {
        dispatchEvent(ProjectEvent::ahead());
    } else {
        _loadingText.setText(Localizator::text("connectionError"));
        _ghostCar.setVisible(false);
        Main::root().backButton().setVisible(true);
    }
}

} // namespace rampiro
