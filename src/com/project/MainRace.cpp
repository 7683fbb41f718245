/*
 * Takes a race from the line-up to the stored record. readyForTheRace lines up the grid, builds
 * the track unless it is a retry, and starts the countdown. While the race runs, the frame handler
 * keeps the music going and copies each racing car's snapshot into its player's slot, and the lap
 * handler shows rank and lap. When all players are through, player 1's last snapshot gives the
 * time that is compared with the stored best.
 */
#include "com/project/Main.hpp"
#include "com/project/RaceGrid.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RailSpacing.hpp"
#include "framework/localization/Localizator.hpp"
#include "framework/log/log.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "framework/utils/PointUtil.hpp"
#include "platform/core/Strings.hpp"

#include <limits>

namespace rampiro {

namespace {

constexpr Point PHONE_VIEW_POSITION{-32, 20};
constexpr double LAP_TEXT_SECONDS = 2;

/// Where the part of the track's picture that this layout shows begins, from the view's origin.
Point bigPictureShift() {
    constexpr Point PHONE{160, 80};
    constexpr Point IOS_TABLET{128, 16};
    // The phone layout is tested first and so wins over the tablet; any other layout gets no
    // shift.
    return Vars::isPhoneLayout() ? PHONE : Vars::isIosTablet() ? IOS_TABLET : Point{};
}

const std::shared_ptr<TrackView>& chosenTrackView() {
    // Track ids count from 1 and the list from 0. The reference points into the shared list, so a
    // view created here stays there and is used again the next time this track is chosen.
    std::shared_ptr<TrackView>& view = Vars::tracks.at(static_cast<std::size_t>(Vars::trackId - 1));
    if (!view) {
        view = Library::current().create<TrackView>("Track" + std::to_string(Vars::trackId));
    }
    return view;
}

/// "2nd, 3/8 laps", and at the finish "2nd".
std::string lapText(int playerId, int lap) {
    // The rank is part of the text's key: rank 2 looks up "racePosition2Standard".
    std::string text =
        Localizator::text("racePosition" + std::to_string(Vars::getPlayerRank(playerId)) + "Standard");
    if (lap != Vars::laps) {
        text += ", " + std::to_string(lap) + "/" + std::to_string(Vars::laps) + " " +
                toLowerCase(Localizator::text("laps"));
    }
    return text;
}

} // namespace

void Main::readyForTheRace(bool retrying) {
    // A retry keeps the track and the section that are already up, and lines up the cars again.
    if (retrying) {
        grid::lineUpAgain();
    } else {
        grid::lineUp();
        setUpTrack();
        goToSection(address::PLAY_GAME);
    }
    countDownMustStart();
    TL_slotCarsRaceManager->pauseRace();
    grid::drawBuiltInDrivers();
}

void Main::countDownMustStart() {
    TL_slotCarsRaceManager->startCountDownRace();
}

void Main::setUpTrack() {
    useRailSpacingFor(Vars::trackNumberOfRails);
    // Flips between 1 and 2, and any value other than 1 becomes 1. The view built below goes by
    // trackId instead.
    Vars::trackIdNow = Vars::trackIdNow == 1 ? 2 : 1;
    ChildrenUtil::removeAll(TL_playGame->trackContainer());

    const std::shared_ptr<TrackView>& view = chosenTrackView();
    if (Vars::isPhoneLayout()) {
        view->setPosition(PHONE_VIEW_POSITION);
    }
    SlotCarsRaceManager& race = *TL_slotCarsRaceManager;
    race.carsNumber = Vars::trackNumberOfRails;
    view->init(Vars::carInstances, race.carsNumber);
    view->controller->model.laps = Vars::laps;
    TL_playGame->trackContainer().addChild(view);
    // Nobody has invited anybody in these editions.
    race.userPlayerNumber = 2;
    race.setTrackController(view->controller);
    // This comes last because it converts the view's place into the container's space, so the view
    // must already have its position and its parent.
    placeBigPicture(*view);
}

void Main::placeBigPicture(const TrackView& view) {
    Sprite& container = TL_playGame->trackContainer();
    // The old picture goes only once the new one is here: on the same track again, nothing is decoded twice.
    trackBitmap = std::make_shared<Bitmap>(Vars::getTrackBigBitmapData(Vars::trackId - 1));
    trackBitmap->setPosition(PointUtil::convertToDisplayobject(view, container) + bigPictureShift());
    // Index 0 puts the picture beneath the track view that was added before it.
    container.addChildAt(trackBitmap, 0);
    logBounds(*trackBitmap);
}

void Main::enterFrameHandler() {
    const SlotCarsRaceManager& race = *TL_slotCarsRaceManager;
    if (!race.trackController()) {
        return;
    }
    // While the ready panel is up this runs on every frame. Stopping a channel that is already
    // empty does nothing, so the repetition costs little.
    if (TL_playGame->readyToStart().visible()) {
        stopCarSounds();
        stopMusic();
    } else if (race.publicRaceIsRunning()) {
        // Can be called on every frame, since it starts nothing while a race tune holds its
        // channel.
        _playRaceMusic();
    }

    const TrackModel& model = race.trackController()->model;
    for (const auto& car : model.cars) {
        // A car that is no longer racing is passed over, so its player keeps the last snapshot
        // taken. The handler for the end of the race relies on that.
        if (PlayerSlot* player = Vars::findPlayer(car->playerId); player != nullptr && car->isRacing()) {
            player->slotCarsRaceSnapshot = model.snapshotOf(*car);
        }
    }
}

void Main::SlotCarsRaceManager_raceStartHandler() {
    addEventListener(Event::ENTER_FRAME, {this, &Main::enterFrameHandler});
}

void Main::SlotCarsRaceManager_raceEndHandler(const SlotCarsEvent& event) {
    // The messaging edition reads both values later, when it sends the result to the score
    // services.
    Vars::savedReplay = compactReplay(event.slotCarsRaceSnapshot->car->replay);
    Vars::savedRaceTiming = TL_slotCarsRaceManager->raceTiming();
}

void Main::SlotCarsRaceManager_lapCompletedHandler(const SlotCarsEvent& event) {
    const SlotCarsRaceSnapshot& snapshot = *event.slotCarsRaceSnapshot;
    const PlayerSlot* player = Vars::findPlayer(snapshot.car->playerId);
    TextField* field = TL_slotCarsRaceManager->trackController()->view.lapText(snapshot.inputRail);
    // Ghosts get no lap text, nor does a car without a player or a rail without a field.
    if (player == nullptr || player->isGhost || field == nullptr) {
        return;
    }
    field->setText(lapText(player->id, snapshot.lap));
    field->setVisible(true);
    // The hiding still pending from the lap before must go first. With laps 1.5 seconds apart it
    // would otherwise blank the new text after half a second instead of two.
    tweens::killTweensOf(*field);
    tweens::delayedCall(*field, LAP_TEXT_SECONDS, [field] { field->setVisible(false); });
}

void Main::SlotCarsRaceManager_raceCompletedFromAllPlayersHandler() {
    const std::shared_ptr<SlotCarsRaceSnapshot>& snapshot = Vars::player(1).slotCarsRaceSnapshot;
    // Without a snapshot there is no time to compare, and nothing is stored.
    if (!snapshot) {
        return;
    }
    StoredPlayer& record = Vars::sharedObjectPlayersData.front();
    const auto time = static_cast<int>(snapshot->raceTiming);
    int& best = record.trackTimes.at(static_cast<std::size_t>(Vars::trackId - 1)).forLaps(Vars::laps);
    // NONE marks a track and lap count without a time yet, so the first time is taken as it is.
    // After that an equal time changes nothing.
    if (best == TrackTimes::NONE || time < best) {
        best = time;
    }
    const bool won = Vars::gameMode == GameMode::SinglePlayer && Vars::getPlayerRank(1) == 1;
    // The count stays at the largest int instead of overflowing.
    if (won && record.wins < std::numeric_limits<int>::max()) {
        ++record.wins;
    }
    saveSharedObjectData();
}

void Main::TopLevelstage_ghostSelectedHandler(const ProjectEvent& event) {
    const auto& ghost = event.data<ProjectEvent::Ghost>();
    PlayerSlot& opponent = Vars::player(Vars::OPPONENT_ID);
    opponent.name = ghost.name;
    opponent.ghostTime = ghost.time;
    opponent.gameId = ghost.gameId;
    // The slot is used again for each ghost, so what an earlier opponent left in it is emptied
    // here.
    opponent.replay.clear();
    opponent.rail.reset();
    opponent.preferredCar.reset();
    Vars::ghostSelected = true;
}

} // namespace rampiro
