/*
 * Moves the messaging edition between its screens and brings the track for a race. Clicks become
 * requests to the protocol, or ways out through leaveFor, which closes the protocol's race and the
 * local one before it shows the next screen. A race comes in through loadTrack, whose loading
 * events reach trackLoading; the finished module goes to setUpRace, and then the protocol is told
 * that the track is ready. Every failure on that path ends in the protocol's giveUp.
 */
#include "com/project/MessengerMain.hpp"

#include "com/project/ClientsCommunicationManager.hpp"
#include "com/project/ServerServices.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/TrackSelector.hpp"
#include "com/project/sections/ContestRace.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "framework/loading/LoadingManager.hpp"
#include "framework/localization/Localizator.hpp"
#include "platform/channel/PeerChannel.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

using Protocol = ClientsCommunicationManager;

constexpr double BAR_SLIDE_SECONDS = 0.4;
constexpr double SERVER_PROBLEM_SECONDS = 6;

std::string trackModuleId(int trackId) {
    return "track" + std::to_string(trackId);
}

void slide(Sprite& bar, double y) {
    // A slide still under way is dropped, or two of them would pull the bar to different places.
    tweens::killTweensOf(bar);
    tweens::to(bar, BAR_SLIDE_SECONDS, {tweened(bar, &Sprite::y, &Sprite::setY, y)});
}

} // namespace

MessengerMain& MessengerMain::root() {
    // The cast is to a reference, so it throws if the running root is another edition.
    return dynamic_cast<MessengerMain&>(Main::root());
}

// The bar's resting place is read from the section buttons before anything slides. Members are
// initialised in the order of their declaration, so _barTop must stay declared after
// TL_sectionButtons.
MessengerMain::MessengerMain(const Placement& placement)
    : Main(placement, {"messenger", "desktop", "com.rampiro.messenger.app"}),
      TL_waiter(mainContainer().child<Waiter>("waiter")),
      _raceScreen(mainContainer().child<ContestRace>("playGame")),
      TL_sectionButtons(mainContainer().child<Sprite>("sectionButtons")),
      TL_playingGameButtons(mainContainer().child<Sprite>("playingGameButtons")),
      TL_playButton(mainContainer().child("playButton")), _barTop(TL_sectionButtons.y()) {
    Localizator::setMainLanguage(Localizator::IT);
}

void MessengerMain::playButton_mouseUpHandler() {
    if (Protocol::phase() == Protocol::Phase::ChoosingTrack) {
        Protocol::trackSelected(TrackSelector::trackId());
    } else {
        Protocol::askRemoteClientToPlay();
    }
}

void MessengerMain::selectTrack() {
    // Goes to the section directly and not through showScreen, so _manageMusic is not called here
    // and the play button has to be hidden by hand.
    goToSection(address::PLAY_GAME);
    TL_playButton.setVisible(false);
    _raceScreen.trackSelector().hide();
    _raceScreen.trackSelector().show();
}

void MessengerMain::loadTrack(int trackId) {
    showRaceButtons(true);
    TL_waiter.hide();
    showScreen(address::PLAY_GAME);
    _raceScreen.showLoading(0);
    // Must be set before loading starts, because trackLoading compares the key of each event with
    // it.
    Vars::trackIdNow = trackId;

    const std::string id = trackModuleId(trackId);
    // The module is registered once and found again on later races. Track 2 has the id "track2"
    // and its file is looked for under assets/modules by that name.
    if (!LoadingManager::existItem(id, this)) {
        LoadingManager::add("assets/modules/" + id + "." + std::string(Module::EXTENSION), id, this);
    }
    // A module that failed once gets another chance.
    const auto load =
        LoadingManager::getContent(id, this).object ? LoadingManager::load : LoadingManager::reload;
    // One listener takes progress, completion and failure alike.
    load(id, this, {this, &MessengerMain::trackLoading});
}

void MessengerMain::leaveFor(std::string_view address) {
    // Whatever the dialog was waiting for will not come now.
    TL_waiter.hide();
    Protocol::closeRace();
    // From here on replies about who is logged in are ignored, as isAwaited lets them through only
    // while a result is being saved.
    Protocol::userIsSaving = false;
    // A result waiting to be saved survives the way to the registration screen and no other, since
    // registering can still save it.
    if (address != address::REGISTRATION) {
        Vars::saveDataParameters.reset();
    }
    SlotCarsRaceManager::instance().closeRace();
    showRaceButtons(false);
    showScreen(address);
}

void MessengerMain::breakOff(std::string_view alertId) {
    // Leaving hides the dialog, so the alert has to come after it or it would vanish at once.
    leaveFor(address::HOME);
    TL_waiter.okAlert(alertId);
}

void MessengerMain::serverProblem() {
    leaveFor(address::HOME);
    TL_waiter.waitingFor("serverProblem");
    // Nothing is tried again.
    TL_waiter.hideAfter(SERVER_PROBLEM_SECONDS);
}

void MessengerMain::startEdition() {
    PeerChannel::instance().init();
    PeerChannel::instance().addEventListener(ChannelEvent::CONNECTION_TYPE_CHANGED,
                                             {this, &MessengerMain::showConnection});
    PeerChannel::instance().addEventListener(ChannelEvent::INITIALISATION_ERROR,
                                             {this, [this] { TL_waiter.okAlert("serverProblem"); }});
    Protocol::register_();

    ServerServices::registerServices();
    // All services share one handler, which tells the replies apart by their service and type.
    for (const std::string_view service : ServerServices::SERVICES) {
        ServerServices::addEventListener(service, {this, &MessengerMain::ServerServices_serviceHandler});
    }
    ServerServices::addEventListener(ServerServiceEvent::FAILED,
                                     {this, &MessengerMain::ServerServices_serviceHandler});

    stage().addEventListener(Event::ACTIVATE, {this, &MessengerMain::resumeRaceMusic});
    bindButtons();
    // The listener hears of changes alone, so the first state is shown by hand.
    showConnection();
    if constexpr (PERFECT_CAR) {
        loadTrack(1);
    }
}

void MessengerMain::bindButtons() {
    const auto onClick = [this](DisplayObject& button, const std::function<void()>& action) {
        // The action is copied into the listener. The reference refers to a temporary that is gone
        // once onClick returns, long before any click.
        button.addEventListener(MouseEvent::CLICK, {this, [this, action] {
                                                        playPressSound();
                                                        action();
                                                    }});
    };
    onClick(TL_playButton, [this] { playButton_mouseUpHandler(); });
    onClick(TL_sectionButtons.child("homeButton"), [this] { leaveFor(address::HOME); });
    onClick(TL_sectionButtons.child("highscoreButton"), [this] { leaveFor(address::HIGHSCORE); });
    onClick(TL_sectionButtons.child("registrationButton"), [this] { leaveFor(address::REGISTRATION); });
    onClick(TL_playingGameButtons.child("closeRaceButton"), [this] { closeRaceButton_mouseUpHandler(); });
}

void MessengerMain::closeRaceButton_mouseUpHandler() {
    leaveFor(address::HOME);
}

/// The race goes on while its window is left, but in silence.
void MessengerMain::resumeRaceMusic() {
    // Whether music is wanted, and whether a tune is already on, is left to _playRaceMusic.
    if (SlotCarsRaceManager::instance().raceStatus() == RACE_RUNNING) {
        _playRaceMusic();
    }
}

void MessengerMain::showConnection() {
    TL_sectionButtons.child("connected").setVisible(Protocol::usersAreConnected());
    TL_sectionButtons.child("disconnected").setVisible(!Protocol::usersAreConnected());
}

void MessengerMain::showScreen(std::string_view address) {
    _manageMusic(address);
    goToSection(address);
    TL_playButton.setVisible(address == address::HOME || address == address::HIGHSCORE);
}

void MessengerMain::showRaceButtons(bool racing) {
    // One bar stands at _barTop while the other is moved up by its own height. With a top of 0 and
    // heights of 40, racing puts the section buttons at -40 and the race buttons at 0, and leaving
    // the race swaps them.
    slide(TL_sectionButtons, _barTop - (racing ? TL_sectionButtons.height() : 0));
    slide(TL_playingGameButtons, _barTop - (racing ? 0 : TL_playingGameButtons.height()));
}

void MessengerMain::trackLoading(const LoadingEvent& event) {
    // Loading goes on after a player has left, so late events are dropped unless the protocol
    // still waits for a track and the key belongs to the current one. The developers' mode has no
    // other player and skips the test of the phase.
    const bool awaited = (PERFECT_CAR || Protocol::phase() == Protocol::Phase::LoadingTrack) &&
                         event.key().starts_with(trackModuleId(Vars::trackIdNow));
    if (!awaited) {
        return;
    }
    if (event.type() == LoadingEvent::PROGRESS) {
        _raceScreen.showLoading(event.perc());
    } else if (event.type() == LoadingEvent::COMPLETE) {
        setUpRace(event.getContent().object);
    } else if (event.type() == LoadingEvent::ERROR) {
        Protocol::giveUp("serverProblem");
    }
}

void MessengerMain::setUpRace(const std::shared_ptr<DisplayObject>& content) {
    try {
        // Casting to a reference makes a module that is not a track view throw, so it ends in the
        // same handler as a failed line-up.
        _raceScreen.lineUp({content, &dynamic_cast<TrackView&>(*content)});
    } catch (const std::exception& error) {
        trace(error.what());
        Protocol::giveUp("serverProblem");
        return;
    }
    // The track covers all of it.
    child("splashScreen").setVisible(false);
    // The inviter is player 1 and the invited one player 2, so each machine has its own number.
    SlotCarsRaceManager::instance().userPlayerNumber = PeerChannel::instance().isInviter() ? 1 : 2;
    // Reported after the line-up and the player number are in place, since the protocol may go on
    // with the race from here.
    Protocol::trackLoaded(Vars::trackIdNow);

    if constexpr (PERFECT_CAR) {
        countDownMustStart();
        TL_waiter.hide();
    }
}

} // namespace rampiro
