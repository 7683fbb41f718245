/*
 * Starts the application and fits it to the screen. The constructor records the edition's
 * identity, builds the parts, finds the shared ones and sets the loading of the main module going;
 * the rest waits in _init until MAIN_LOADED arrives. _init brings up sounds, listeners, the first
 * screen and the timed end of the splash, then calls startEdition, which a derived root may
 * replace. The part pointers are set by _resolveTimelineDependancies, so nothing that uses them
 * may run before it.
 */
#include "com/project/Main.hpp"

#include "com/project/GameOptions.hpp"
#include "com/project/PlayerNames.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/StartUpHooks.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/loading/MainProgressiveLoading.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "framework/display/RectangleVisible.hpp"
#include "framework/events/DimensionEvent.hpp"
#include "framework/events/TopLevelEvent.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

constexpr double HALF_SIZE_BELOW = 640;
constexpr double STUDIO_SPLASH_SECONDS = 2.5;
constexpr double BRIEF_SPLASH_SECONDS = 0.1;
constexpr double RUMBLE_SECONDS = 2.7;
constexpr int ORIENTATION_PRIORITY = 1000;
constexpr int TRACK_CHOICE_PRIORITY = 10000;
constexpr int RACE_END_PRIORITY = 1000000;
constexpr std::string_view DEBUG_PARTS[] = {"extraText", "frameRateText", "memory1Text",
                                            "tlText",    "asText",        "debugger"};

void traceProject() {
    std::string line = std::string(Vars::PROJECT_ID) + " -  v: " + std::string(Vars::PROJECT_VERSION) + ";\n";
    if (!Vars::PROJECT_INFO.empty()) {
        line += std::string(Vars::PROJECT_INFO) + "\n";
    }
    trace(line);
}

std::string sizeToString(double width, double height) {
    return numberToString(width) + " " + numberToString(height);
}

// Any value but the two quarter turns counts as upright: lockLandscape turns the stage away from
// it, and the changing handler refuses it.
bool isLandscape(Orientation orientation) {
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

} // namespace

Main::Main(const Placement& placement, const Identity& identity) : TopLevel(placement) {
    // The identity goes into Vars first because isPhoneLayout depends on it, and both layout steps
    // further down ask for that.
    Vars::OS = identity.os;
    Vars::inputMode = "touch";
    Vars::deviceType = identity.deviceType;
    Vars::appId = identity.appId;

    // Set before buildParts, so that a part can already call root() while it is being built.
    setRoot(*this);
    startUp(gameStartUpHooks());
    buildParts(placement);

    traceProject();
    // Needs the built parts, and has to come before placeSplash and
    // rectangleVisible_updatedHandler, which use the pointers it sets.
    _resolveTimelineDependancies();
    child<TextField>("extraText").appendText(" " + sizeToString(stage().stageWidth(), stage().stageHeight()));
    placeSplash();
    rectangleVisible_updatedHandler();
    MainProgressiveLoading::start();
    hub().addEventListener(TopLevelEvent::MAIN_LOADED, {this, &Main::TopLevel_mainLoadedHandler});
}

Main& Main::root() {
    Main* root = TopLevel::root<Main>();
    // A reference cannot be null, so a call that comes before setRoot ends in an exception here.
    if (root == nullptr) {
        throw std::logic_error("[Main] the application root has not been built");
    }
    return *root;
}

AheadButton& Main::aheadButton() const {
    return TL_mainContainer->child<AheadButton>("aheadButton");
}

BackButton& Main::backButton() const {
    return TL_mainContainer->child<BackButton>("backButton");
}

void Main::_init() {
    stop();
    // Each slot has a name before the first screen is announced; the stored records are read
    // later, in startEdition.
    for (PlayerSlot& player : Vars::players) {
        player.name = defaultName(player.id);
    }
    createSounds();
    listenToRace();
    goToSection(address::HOME);
    RectangleVisible::addEventListener(DimensionEvent::UPDATED,
                                       {this, &Main::rectangleVisible_updatedHandler});
    listenToInterface();
    lockLandscape();
    stage().reportsTouchPoints = true;
    Vars::log(rampiro::toString(stage().deviceOrientation()));
    startDebugReadouts();
    // On Android the splash ends after 2.5 seconds and the menu music may follow 2.7 seconds
    // later, about 5.2 seconds from here; elsewhere the sum is 2.8 seconds.
    tweens::delayedCall(*this, Vars::OS == "android" ? STUDIO_SPLASH_SECONDS : BRIEF_SPLASH_SECONDS,
                        [this] { endSplash(); });
    _manageStageEvents();
    startEdition();
}

// Called from _init, after construction, so the override of a derived root is the one that runs.
// An override that does not call this version goes without its two race handlers, the replay
// set-up, the stored records and the check for a notice at HOME.
void Main::startEdition() {
    SlotCarsRaceManager& race = *TL_slotCarsRaceManager;
    race.addEventListener(SlotCarsEvent::RACE_START, {this, &Main::SlotCarsRaceManager_raceStartHandler});
    race.addEventListener(SlotCarsEvent::RACE_COMPLETED_FROM_ALL_PLAYERS,
                          {this, &Main::SlotCarsRaceManager_raceCompletedFromAllPlayersHandler});
    ReplayManager::init();
    loadSharedObjectData();
    showAlert(address::HOME);
}

// Parts fetched with child are required, while findChild gives null where a layout lacks the part.
// TL_playGame and TL_splashBrixo can therefore be null.
void Main::_resolveTimelineDependancies() {
    TL_mainContainer = &child<Sprite>("mainContainer");
    TL_playGame = TL_mainContainer->findChild<PlayGame>("playGame");
    TL_slotCarsRaceManager = &TL_mainContainer->child<SlotCarsRaceManager>("slotCarsRaceManager");
    TL_splashScreen = &child("splashScreen");
    TL_splashBrixo = findChild("splashBrixo");
}

void Main::placeSplash() {
    if (Vars::isPhoneLayout()) {
        return;
    }
    // Rounding down keeps the splash on whole pixels: a stage 1025 wide and a splash 800 wide
    // leave 112.5 on each side, which becomes 112.
    TL_splashScreen->setPosition({std::floor((stage().stageWidth() - TL_splashScreen->width()) / 2),
                                  std::floor((stage().stageHeight() - TL_splashScreen->height()) / 2)});
    if (TL_splashBrixo != nullptr) {
        TL_splashBrixo->setPosition(TL_splashScreen->position());
    }
}

void Main::TopLevel_mainLoadedHandler() {
    // Removed before the start-up, so that a second MAIN_LOADED cannot run _init again.
    hub().removeEventListener(TopLevelEvent::MAIN_LOADED, {this, &Main::TopLevel_mainLoadedHandler});
    _init();
}

void Main::listenToRace() {
    SlotCarsRaceManager& race = *TL_slotCarsRaceManager;
    race.addEventListener(SlotCarsEvent::RACE_START_COUNTDOWN,
                          {this, &Main::SlotCarsRaceManager_raceStartCountdownHandler});
    // The high priority lets the root deal with the end of the race before listeners of lower
    // priority hear of it.
    race.addEventListener(SlotCarsEvent::RACE_END, {this, &Main::SlotCarsRaceManager_raceEndHandler},
                          {.priority = RACE_END_PRIORITY});
    race.addEventListener(SlotCarsEvent::CAR_SLIDE, {this, &Main::SlotCarsRaceManager_carSlideHandler});
    race.addEventListener(SlotCarsEvent::LAP_COMPLETED,
                          {this, &Main::SlotCarsRaceManager_lapCompletedHandler});
}

void Main::listenToInterface() {
    // Capturing at the stage lets the root hear these events from whichever object below
    // dispatches them, without knowing the sender, and before the sender's own listeners.
    const auto capture = [](std::string_view type, const Listener& listener, int priority = 0) {
        stage().addEventListener(type, listener, {.useCapture = true, .priority = priority});
    };
    capture(ProjectEvent::PLAYER_ENABLED, {this, &Main::stage_playerEnabledHandler});
    capture(ProjectEvent::PLAYER_DISABLED, {this, &Main::stage_playerDisbledHandler});
    capture(ProjectEvent::BACK, {this, &Main::stage_backHandler});
    capture(ProjectEvent::AHEAD, {this, &Main::stage_aheadHandler});
    capture(ProjectEvent::CAR_CHANGED, {this, &Main::stage_carChangedHandler});
    // Runs ahead of other listeners here because it compares the chosen track with Vars::trackId
    // and then overwrites it; those that follow find the new choice in Vars.
    capture(ProjectEvent::TRACK_SELECTED, {this, &Main::TopLevelstage_trackSelectedHandler},
            TRACK_CHOICE_PRIORITY);
    capture(ProjectEvent::GHOST_SELECTED, {this, &Main::TopLevelstage_ghostSelectedHandler});
}

void Main::lockLandscape() {
    if (!stage().autoOrients()) {
        return;
    }
    stage().addEventListener(OrientationEvent::ORIENTATION_CHANGING,
                             {this, &Main::stage_orientationChangingHandler},
                             {.useCapture = true, .priority = ORIENTATION_PRIORITY});
    // The listener above only judges changes still to come, so a device that starts upright has to
    // be turned once. RotatedRight is landscape, and the listener lets it pass.
    if (!isLandscape(stage().deviceOrientation())) {
        stage().setOrientation(Orientation::RotatedRight);
    }
}

void Main::stage_orientationChangingHandler(OrientationEvent& event) {
    if (!isLandscape(event.afterOrientation)) {
        event.preventDefault();
        // Listeners of lower priority must not lay themselves out for a turn that has just been
        // refused.
        event.stopImmediatePropagation();
    }
}

void Main::startDebugReadouts() {
    if (!GameOptions::current().debugReadouts) {
        return;
    }
    // Each part found is brought to the front in turn, so the last one in the list ends on top.
    // Names that the layout lacks are passed over.
    for (const std::string_view name : DEBUG_PARTS) {
        if (DisplayObject* part = findChild(name)) {
            part->setVisible(true);
            bringToFront(*part);
        }
    }
    addEventListener(Event::ENTER_FRAME, {this, &Main::debug_enterFrameHandler});
}

void Main::debug_enterFrameHandler() {
    constexpr double MEGABYTE = 1048576;
    const double now = Runtime::current().now();
    const auto memory = static_cast<double>(Runtime::current().host().system.privateMemory());
    // Milliseconds between two frames become frames per second: 40 ms give 25.
    child<TextField>("frameRateText").setText(numberToString(roundHalfUp(1000 / (now - lastGetTimer))));
    child<TextField>("memory1Text").setText(numberToString(roundHalfUp(memory / MEGABYTE)));
    lastGetTimer = now;
}

void Main::endSplash() {
    if (TL_splashBrixo != nullptr) {
        removeChild(*TL_splashBrixo);
        // Cleared along with the removal, so that no later code reaches for the removed part.
        // TL_splashScreen stays, since showSharedParts goes on showing and hiding it.
        TL_splashBrixo = nullptr;
    }
    playRumble();
    tweens::delayedCall(*this, RUMBLE_SECONDS, [this] {
        // A quick player is on the grid by now, where the menu music has no place.
        if (Vars::musicEnabled && Vars::sectionNow != address::PLAY_GAME) {
            enableMusic();
        }
        // Until this is false, stage_activateHandler leaves the menu music alone, so a return to
        // the foreground during the splash does not start it early. It is cleared even when music
        // is off.
        Vars::firstTimeMenuMusic = false;
    });
}

// Called once by the constructor and again at each DimensionEvent::UPDATED, so it works everything
// out afresh from the current sizes.
void Main::rectangleVisible_updatedHandler() {
    const Size visible{RectangleVisible::width(), RectangleVisible::height()};
    if (Vars::isPhoneLayout()) {
        TL_boundsReference = {0, 0, visible.width, visible.height};
    } else {
        const auto [width, height] = Vars::TABLET_DESIGN_AREA;
        // Centres the fixed design area: one of 1024 by 768 in a visible 1280 by 800 would start
        // at 128, 16. If the visible area is smaller, the offset turns negative and both sides
        // lose equally.
        TL_boundsReference = {roundHalfUp((visible.width - width) / 2),
                              roundHalfUp((visible.height - height) / 2), width, height};
        TL_mainContainer->setPosition({TL_boundsReference.x, TL_boundsReference.y});
    }
    child<TextField>("extraText").appendText(" (u " + sizeToString(visible.width, visible.height) + ")");

    // Both sides have to be below 640: a stage of 480 by 320 is drawn at half size, one of 800 by
    // 480 at full size.
    const bool isSmall = stage().stageWidth() < HALF_SIZE_BELOW && stage().stageHeight() < HALF_SIZE_BELOW;
    setScaleX(isSmall ? 0.5 : 1);
    setScaleY(scaleX());
}

} // namespace rampiro
