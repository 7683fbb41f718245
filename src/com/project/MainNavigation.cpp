/*
 * Moves the game between addresses and shows the shared parts that belong to each. Ahead and back
 * events arrive at their stage handlers, which take a target from nextAddress or previousAddress
 * and end in goToSection; that records the move in Vars and tells the screens. Vars::gameProcess
 * gives the order of the steps, and the game mode decides which are passed over. The player and
 * track handlers change the choices in Vars that checkCars and mayMove judge.
 */
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Section.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "platform/core/Trace.hpp"

#include <algorithm>

namespace rampiro {

namespace {

using namespace address;

// OnPhone means visible in the phone layout alone; ForNotice leaves the decision to the ahead
// button's showOnAlert.
enum class Shown { No, Yes, OnPhone, ForNotice };

struct SharedParts {
    std::string_view address;
    Shown backButton;
    Shown aheadButton;
    Shown panelsBackground;
    Shown panelBackgroundUp;
};

SharedParts sharedPartsOf(std::string_view address) {
    using enum Shown;
    // clang-format off
    constexpr SharedParts TABLE[] = {
        //               back     ahead      panels   title band
        {HOME,           No,      No,        No,      No},
        {PLAYER_OPTIONS, Yes,     Yes,       Yes,     No},
        {TRACK_OPTIONS,  Yes,     Yes,       Yes,     No},
        {SELECT_GHOST,   Yes,     Yes,       Yes,     Yes},
        {GHOST_LOADING,  No,      No,        Yes,     Yes},
        {PLAY_GAME,      OnPhone, No,        No,      No},
        {RESULT,         Yes,     Yes,       Yes,     Yes},
        {HIGHSCORE,      Yes,     No,        Yes,     Yes},
        {ALERT,          Yes,     ForNotice, Yes,     Yes},
        {SETTINGS,       OnPhone, No,        OnPhone, No},
        {CREDITS,        OnPhone, No,        OnPhone, No},
    };
    // clang-format on
    const auto* row = std::find_if(std::begin(TABLE), std::end(TABLE),
                                   [address](const auto& each) { return each.address == address; });
    // An address without a row gets both buttons and no backgrounds.
    return row != std::end(TABLE) ? *row : SharedParts{address, Yes, Yes, No, No};
}

bool isChallenge() {
    return Vars::gameMode == GameMode::Challenge;
}

bool isInFlow(std::string_view address) {
    return std::find(Vars::gameProcess.begin(), Vars::gameProcess.end(), address) != Vars::gameProcess.end();
}

/// The nearest step of the flow, from `begin` on, that lies beyond `current` and is not to be skipped.
template <typename Iterator, typename Skip>
std::string_view stepBeyond(Iterator begin, Iterator end, std::string_view current, Skip skip) {
    // The caller must make sure that `current` is in the range and that a step which is not
    // skipped follows it, since the result is dereferenced unchecked. If TRACK_OPTIONS,
    // SELECT_GHOST, GHOST_LOADING and PLAY_GAME follow one another, a race without a challenge
    // goes from the first straight to the last.
    return *std::find_if_not(std::next(std::find(begin, end, current)), end, skip);
}

std::string_view nextAddress(std::string_view current) {
    // Ahead from the result means racing again, and a challenge begins that with the choice of a
    // ghost.
    if (current == RESULT) {
        return isChallenge() ? SELECT_GHOST : PLAY_GAME;
    }
    if (!isInFlow(current)) {
        return HOME;
    }
    return stepBeyond(Vars::gameProcess.begin(), Vars::gameProcess.end(), current, [](std::string_view step) {
        return !isChallenge() && (step == SELECT_GHOST || step == GHOST_LOADING);
    });
}

bool mayMove(std::string_view current, std::string_view target) {
    // A trackId of 0 stands for no choice yet.
    const bool lacksTrack = current == TRACK_OPTIONS && Vars::trackId == 0;
    // Three players cannot go on with a track of two rails. A challenge is exempt from this count.
    const bool lacksRails =
        current == TRACK_OPTIONS && !isChallenge() && Vars::trackNumberOfRails < Vars::numberOfPlayers();
    const bool lacksOpponent =
        isChallenge() && !Vars::ghostSelected && (target == GHOST_LOADING || target == PLAY_GAME);
    return !lacksTrack && !lacksRails && !lacksOpponent;
}

std::string_view previousAddress(std::string_view current) {
    if (current == RESULT) {
        return TRACK_OPTIONS;
    }
    if (current == SETTINGS || current == CREDITS || Vars::sectionPast.empty()) {
        return HOME;
    }
    if (isInFlow(current) && current != HOME) {
        // Reversed iterators turn the same search into one for the step before. GHOST_LOADING is
        // passed over in both modes, so going back from a later step leads to the choice of the
        // ghost and not into the loading again.
        return stepBeyond(Vars::gameProcess.rbegin(), Vars::gameProcess.rend(), current,
                          [](std::string_view step) {
                              return step == GHOST_LOADING || (step == SELECT_GHOST && !isChallenge());
                          });
    }
    const std::string_view past = Vars::sectionPast;
    // Back from the charts must lead out of them, and to somewhere that has a way on.
    if (current == HIGHSCORE && !isInFlow(past) && past != SETTINGS && past != CREDITS) {
        return HOME;
    }
    // The remembered address may be a ghost step that the flow search would skip, so the same rule
    // is applied here: SELECT_GHOST in a challenge, TRACK_OPTIONS otherwise.
    if (past == GHOST_LOADING || past == SELECT_GHOST) {
        return isChallenge() ? SELECT_GHOST : TRACK_OPTIONS;
    }
    return past;
}

// The two flags are set as opposites: a slot that leaves the race becomes free for a ghost.
void setTakingPart(const ProjectEvent& event, bool takingPart) {
    PlayerSlot& player = Vars::player(event.data<ProjectEvent::Player>().playerId);
    player.active = takingPart;
    player.isGhost = !takingPart;
}

} // namespace

void Main::goToSection(std::string_view address) {
    // A copy: the address may be a view of either of the two that change here.
    const std::string target(address);
    // One step of history is kept, and both values are in place before the screens are told.
    Vars::sectionPast = Vars::sectionNow;
    Vars::sectionNow = target;
    showSharedParts(target);
    trace("############" + target);

    if (_sections.empty()) {
        // Gathered at the first move and kept from then on; a screen added to the container later
        // would not be told of moves.
        _sections = ChildrenUtil::getChildren<Section>(*TL_mainContainer);
    }
    for (Section* section : _sections) {
        section->TopLevel_sectionWillAppearHandler(target);
    }
    if (Vars::sectionNow == PLAYER_OPTIONS) {
        checkCars();
    }
}

void Main::checkCars() {
    // A locked car in a slot that takes no part does not count.
    const bool anyLocked =
        std::any_of(Vars::players.begin(), Vars::players.end(), [](const PlayerSlot& player) {
            return player.active && !Vars::playerCanUseThisCar(player.car);
        });
    aheadButton().setAlpha(anyLocked ? REFUSED_ALPHA : 1);
}

void Main::showSharedParts(std::string_view address) {
    const auto show = [this](std::string_view name, Shown shown) {
        // A layout may lack some of these parts; they are passed over.
        if (DisplayObject* part = TL_mainContainer->findChild(name)) {
            part->setVisible(shown == Shown::Yes || (shown == Shown::OnPhone && Vars::isPhoneLayout()) ||
                             (shown == Shown::ForNotice && aheadButton().showOnAlert));
        }
    };
    const SharedParts parts = sharedPartsOf(address);
    show("backButton", parts.backButton);
    show("aheadButton", parts.aheadButton);
    show("panelsBackground", parts.panelsBackground);
    show("panelBackgroundDown", parts.panelsBackground);
    show("panelBackgroundUp", parts.panelBackgroundUp);

    // A track's picture covers all of it, and a race frame is then one full picture instead of two.
    TL_splashScreen->setVisible(address != PLAY_GAME || !trackBitmap);
}

void Main::stage_aheadHandler(const ProjectEvent& event) {
    const std::string current = Vars::sectionNow;
    std::string target = event.data<ProjectEvent::Move>().section;
    // A target named by the event is taken as it is. Only a target worked out here has to pass
    // mayMove, and a refusal leaves the game where it was, before anything has changed.
    if (target.empty()) {
        target = nextAddress(current);
        if (!mayMove(current, target)) {
            return;
        }
        if (current == TRACK_OPTIONS) {
            Vars::resetAssignedRails();
        }
    }

    // The root's frame handler serves the race, so it must not run on under another screen.
    if (target != PLAY_GAME) {
        removeEventListener(Event::ENTER_FRAME, {this, &Main::enterFrameHandler});
    }
    if (target == HOME) {
        // Back at the start the old opponent no longer counts, and mayMove asks for a new choice
        // in the next challenge.
        Vars::ghostSelected = false;
    }
    _manageMusic(target);
    // Names are fetched before the options screen is announced, so that it can show them, and
    // stored as the move ahead leaves it.
    if (target == PLAYER_OPTIONS) {
        takeStoredNames();
    }
    if (current == PLAYER_OPTIONS) {
        storeNames();
    }
    goToSection(target);
    // Comes last because a notice makes a detour from the address that has just been reached.
    showAlert(target);
}

void Main::stage_backHandler() {
    // A copy, since previousAddress may return a view of Vars::sectionPast, which goToSection
    // overwrites.
    const std::string target(previousAddress(Vars::sectionNow));
    // A notice's link must not stay on the ahead button once its screen has been left.
    aheadButton().alertLink.clear();
    _manageMusic(target);
    goToSection(target);
}

void Main::stage_playerEnabledHandler(const ProjectEvent& event) {
    setTakingPart(event, true);
    checkCars();
}

void Main::stage_playerDisbledHandler(const ProjectEvent& event) {
    setTakingPart(event, false);
    checkCars();
}

void Main::TopLevelstage_trackSelectedHandler(const ProjectEvent& event) {
    const auto& [trackId, numberOfRails] = event.data<ProjectEvent::Track>();
    // The first choice of a track stores it with its rails; choosing the same one again confirms
    // it and acts like the ahead button, with mayMove still to pass.
    if (trackId == Vars::trackId) {
        dispatchEvent(ProjectEvent::ahead());
    } else {
        Vars::trackId = trackId;
        Vars::trackNumberOfRails = numberOfRails;
    }
}

} // namespace rampiro
