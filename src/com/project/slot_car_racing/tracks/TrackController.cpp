/*
 * Follows cars over a chain of bricks by the distance driven since the start, which runs on from
 * lap to lap. buildTrack() must come first, then prepareCars(), which the race's opening event
 * triggers, and then fillSlotCarsRaceSnapshot() for each new position. That walks the bricks from
 * where the snapshot's last walk ended, applies crossings and counts laps on the way, and has the
 * view place the car. The progress is kept in the snapshot, so each car has its own.
 */
#include "com/project/slot_car_racing/tracks/TrackController.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "com/project/slot_car_racing/tracks/bricks/StartTrackBrick.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"

#include <algorithm>

namespace rampiro {
namespace {

/// A position may waver by this much without counting as going back.
constexpr double BACKWARD_TOLERANCE = 0.5;

int startLaneOf(const Car& car) {
    const auto named = std::find(Vars::carNames.begin(), Vars::carNames.end(), car.name());
    return named == Vars::carNames.end() ? 0 : static_cast<int>(named - Vars::carNames.begin());
}

// typeid on a reference gives the brick's actual class, so the name differs between a straight and
// a curve at the same place.
std::string depthObjectNameOf(const TrackBrick& brick) {
    return unqualifiedName(typeid(brick)) + numberToString(brick.x()) + numberToString(brick.y());
}

// Without a last brick, the next walk begins at the first brick with a length of 0 behind it.
void returnToStart(SlotCarsRaceSnapshot& snapshot) {
    snapshot._lastTrackBrick = nullptr;
    snapshot.lap = 0;
    snapshot.inputRail = startLaneOf(*snapshot.car);
    snapshot.switcherAlreadyAppliedForTheLap.clear();
}

void leaveCrossing(const TrackBrick& crossing, SlotCarsRaceSnapshot& snapshot) {
    auto& applied = snapshot.switcherAlreadyAppliedForTheLap;
    if (std::find(applied.begin(), applied.end(), &crossing) == applied.end()) {
        applied.push_back(&crossing);
        crossing.switchSlotCarsRaceSnapshotRails(snapshot);
    }
}

// The brick is shown the distance from its own beginning, which takes the place of the whole
// distance during the call. The coordinates are then turned from the brick's frame into that of
// its parent.
void locateOnBrick(SlotCarsRaceSnapshot& snapshot) {
    const double position = std::exchange(snapshot.position, snapshot.positionOnTrackBrick);
    snapshot.trackBrick->fillSlotCarsRaceSnapshot(snapshot);
    snapshot.position = position;
    snapshot.coordinates = snapshot.trackBrick->matrix().transformPoint(snapshot.coordinates);
}

} // namespace

TrackController::TrackController(TrackView& owner) : view(owner) {
    SlotCarsRaceManager::instance().addEventListener(
        SlotCarsEvent::RACE_WILL_START_SOON,
        {this, &TrackController::SlotCarsRaceManager_raceWillStartSoonHandler});

    const RaceCars& cars = view.cars();
    model.firstCar = cars[0];
    model.secondCar = cars[1];
    model.thirdCar = cars[2];
    model.fourthCar = cars[3];
    model.cars.assign(cars.begin(), cars.end());
    for (const auto& car : cars) {
        car->trackView = &view;
    }

    // A lone racer is the single car left in model.cars, so prepareCars() makes no snapshot for
    // the rest.
    if (model.firstCar->racesAlone()) {
        model.secondCar->setSkinVisible(false);
        model.cars.resize(1);
    }
}

void TrackController::buildTrack() {
    const TrackConfiguration configuration(model.trackConfigurationXML);
    model.numberOfRails = TrackBrick::RAILS = configuration.numberOfRails();
    model.laps = configuration.laps();

    _trackBricks = configuration.buildBricks();
    for (const auto& brick : _trackBricks) {
        if (const DisplayObject* depthObject = view.carsContainer.getChildByName(depthObjectNameOf(*brick))) {
            view.depthObjectsForTrackBrick[brick.get()] = depthObject;
        }
        view.trackBricks.addChild(brick);
    }
}

void TrackController::prepareCars() {
    auto* start = _trackBricks.empty() ? nullptr : dynamic_cast<StartTrackBrick*>(_trackBricks.front().get());
    if (start == nullptr) {
        throw BadTrackConfiguration("the first TrackBrick isn't a StartTrackBrick");
    }

    for (std::size_t index = 0; index < model.cars.size(); ++index) {
        Car& car = *model.cars[index];
        const auto snapshot = std::make_shared<SlotCarsRaceSnapshot>(&car);
        snapshot->playerNumber = static_cast<int>(index) + 1;
        // Positions start one apart, while the coordinates below put the cars level at y 0 of the
        // start brick.
        snapshot->position = static_cast<double>(index);
        snapshot->inputRail = snapshot->outputRail = startLaneOf(car);
        snapshot->coordinates = start->matrix().transformPoint({TrackBrick::laneX(snapshot->inputRail), 0});
        snapshot->trackBrick = start;
        snapshot->curveAngle = 0;

        model.pastSlotCarsRaceSnapshots[&car] = snapshot;
        view.moveCarToSlotCarsRaceSnapshotCoordinates(*snapshot);
    }
}

void TrackController::fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot) {
    // No comparison with NaN holds, so the walk would find no brick and the loop below would not
    // end.
    if (std::isnan(snapshot.position)) {
        snapshot.position = 0;
    }
    // After 100, a position of 99.6 still passes as wavering, and 99.4 sends the car back to the
    // start.
    if (snapshot.position < snapshot._lastPosition - BACKWARD_TOLERANCE) {
        returnToStart(snapshot);
    }
    while (walkToEndOfLap(snapshot)) {
        completeLap(snapshot);
    }

    locateOnBrick(snapshot);
    view.applyDepth(snapshot);
    view.moveCarToSlotCarsRaceSnapshotCoordinates(snapshot);
}

void TrackController::clear() {
    SlotCarsRaceManager::instance().removeEventListener(
        SlotCarsEvent::RACE_WILL_START_SOON,
        {this, &TrackController::SlotCarsRaceManager_raceWillStartSoonHandler});
}

void TrackController::SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event) {
    if (event.slotCarsRaceSnapshot->trackController == this) {
        prepareCars();
    }
}

/// Goes on from where the last walk ended. False when the car is found on a brick before the lap is over.
bool TrackController::walkToEndOfLap(SlotCarsRaceSnapshot& snapshot) {
    const bool resumes = snapshot._lastTrackBrick != nullptr;
    double before = resumes ? snapshot._lastTrackBricksLength : 0;

    for (std::size_t index = resumes ? indexOf(snapshot._lastTrackBrick) : 0; index < _trackBricks.size();
         ++index) {
        TrackBrick& brick = *_trackBricks[index];
        const double length = brick.getInputRailLength(snapshot.inputRail);

        // With bricks of 100 and 50, position 120 is 20 into the second. Position 100 still
        // belongs to the first, at its very end.
        if (before + length >= snapshot.position) {
            snapshot._lastTrackBrick = snapshot.trackBrick = &brick;
            snapshot._lastTrackBricksLength = before;
            snapshot._lastPosition = snapshot.position;
            snapshot.positionOnTrackBrick = snapshot.position - before;
            snapshot.trackBrickLength = length;
            snapshot.nextTrackBrick =
                index + 1 < _trackBricks.size() ? _trackBricks[index + 1].get() : nullptr;
            return false;
        }

        // The rail may change here, and the next brick is then measured on the new one.
        if (brick.switchRails) {
            leaveCrossing(brick, snapshot);
        }
        before += length;
    }

    // The sum is carried on, not reset: after a lap of 1000, a position of 1030 is found 30 into
    // the next one.
    snapshot._lastTrackBrick = _trackBricks.at(0).get();
    snapshot._lastTrackBricksLength = snapshot.linePosition = before;
    snapshot._lastPosition = 0;
    return true;
}

void TrackController::completeLap(SlotCarsRaceSnapshot& snapshot) {
    // A round counts as a lap once a crossing has been left on it; clearing the list below readies
    // the crossings for the next round.
    if (snapshot.switcherAlreadyAppliedForTheLap.empty()) {
        return;
    }

    ++snapshot.lap;
    const int playerId = snapshot.car->playerId;
    // The lap is used as an index, so it is held to MAX_LAPS. The ids are added in the order in
    // which the cars finish that lap.
    if (snapshot.lap <= Vars::MAX_LAPS && Vars::findPlayer(playerId) != nullptr) {
        Vars::lapsPassed[static_cast<std::size_t>(snapshot.lap)].push_back(playerId);
    }
    snapshot.switcherAlreadyAppliedForTheLap.clear();
    SlotCarsRaceManager::instance().dispatchSlotCarsEvent(SlotCarsEvent::LAP_COMPLETED, &snapshot);
}

std::size_t TrackController::indexOf(const TrackBrick* brick) const {
    const auto found = std::find_if(_trackBricks.begin(), _trackBricks.end(),
                                    [brick](const auto& candidate) { return candidate.get() == brick; });
    return static_cast<std::size_t>(found - _trackBricks.begin());
}

} // namespace rampiro
