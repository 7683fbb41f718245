/*
 * Looks up players and track pictures in the game's static state, sets up local testing and writes
 * to the on-screen console. OS and deviceType decide how a large track picture is cropped, so they
 * must be set before one is asked for. Small previews are kept in trackBitmapDatas after their
 * first use, while large pictures are taken from the library each time.
 */
#include "com/project/Vars.hpp"

#include "com/project/LaunchVars.hpp"
#include "framework/core/TopLevel.hpp"
#include "framework/net/DomainAnalyzer.hpp"
#include "framework/net/ExternalRequest.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace rampiro {
namespace {

// The parts of a track's picture that fit the two smaller screens.
constexpr Rectangle IOS_TABLET_AREA{128, 16, 1024, 768};
constexpr Rectangle PHONE_AREA{128, 55 / Vars::PHONE_SCALING, Vars::PHONE_SCREEN.width / Vars::PHONE_SCALING,
                               Vars::PHONE_SCREEN.height / Vars::PHONE_SCALING};

} // namespace

PlayerSlot* Vars::findPlayer(int playerId) {
    return playerId >= 1 && playerId <= static_cast<int>(players.size()) ? &player(playerId) : nullptr;
}

int Vars::numberOfPlayers() {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(), [](const PlayerSlot& slot) { return slot.active; }));
}

std::shared_ptr<BitmapData> Vars::getTrackBitmapData(int index) {
    if (index < 0 || index >= numberOfTracks) {
        return nullptr;
    }
    // The first call makes an empty place for each track; later calls change nothing. A picture
    // that the library lacks stays null and is asked for again next time.
    trackBitmapDatas.resize(numberOfTracks);
    auto& thumbnail = trackBitmapDatas[static_cast<std::size_t>(index)];
    if (!thumbnail) {
        thumbnail = Library::current().picture("Track" + std::to_string(index + 1) + "Preview");
    }
    return thumbnail;
}

std::shared_ptr<BitmapData> Vars::getTrackBigBitmapData(int index) {
    const auto whole = Library::current().picture("TrackBitmap" + std::to_string(index + 1));
    if (whole && isIosTablet()) {
        return whole->view(IOS_TABLET_AREA, {IOS_TABLET_AREA.width, IOS_TABLET_AREA.height});
    }
    return whole && isPhoneLayout() ? whole->view(PHONE_AREA, PHONE_SCREEN) : whole;
}

bool Vars::isDevice() {
    const std::string version = toLowerCase(Runtime::current().host().system.facts().version);
    const auto mentions = [&](std::string_view name) { return version.find(name) != std::string::npos; };
    return mentions("ios") || mentions("and") || mentions("qnx");
}

std::optional<int> Vars::goodTiming(int contestTrackId) {
    switch (contestTrackId) {
    case 1: return goodTrack1Timing;
    case 2: return goodTrack2Timing;
    case 3: return goodTrack3Timing;
    default: return std::nullopt;
    }
}

void Vars::setProjectProperties() {
    if (!localBrixoTesting) {
        return;
    }
    const bool standsAlone = DomainAnalyzer::domainType() == DomainAnalyzer::PLAYER;
    ExternalRequest::autoAddBaseUrl = true;
    ExternalRequest::addBaseUrl("base", standsAlone ? "../../" : "");
    // A game in the standalone player has no web page to pass it parameters, so the forced ones
    // are stored instead.
    if (standsAlone) {
        LaunchVars::store(LaunchVars::forcedLaunchVars);
    }
}

void Vars::log(std::string_view text) {
    const Sprite* root = TopLevel::root();
    const Sprite* console = root ? root->findChild<Sprite>("debugger") : nullptr;
    TextField* field = console ? console->findChild<TextField>("text") : nullptr;
    if (!field || text.empty()) {
        return;
    }
    // Scrolling measures the whole text, which would slow the menus more with every line.
    constexpr int KEPT_CHARACTERS = 600;
    // Trims before adding: a text of 700 characters loses its first 100, then gets the new line.
    // Below 600 the range is empty and nothing is cut.
    field->replaceText(0, std::max(field->length() - KEPT_CHARACTERS, 0), "");
    field->appendText(std::string(text) + '\n');
    if (console->visible()) {
        field->setScrollLine(field->maxScrollLine());
    }
}

} // namespace rampiro
