/*
 * Shows what the controller works out: it puts the cars' skins on the stage, rounds and applies
 * positions, draws cars at the right depth and throws them off the track with tweens. init() sets
 * up a race, and moveCarToSlotCarsRaceSnapshotCoordinates() is then called for each update. While
 * a snapshot counts sliding frames, the tween owns the car's place; the slide's end event stops
 * the tween and puts the car back on its rail.
 */
#include "com/project/slot_car_racing/tracks/TrackView.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/Drift.hpp"
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {
namespace {

// A car that leaves its slot at top speed comes to rest this far on, just before it is put back.
constexpr double SLIDE_DISTANCE = 150;
constexpr double SLIDE_SPIN = 900;
constexpr double SLIDE_SECONDS =
    static_cast<double>(SlotCarsRaceManager::framesOnSliding) / SlotCarsRaceManager::frameRate * 0.9;

double speedShareOf(const Car& car) {
    return car.speed() / car.maxSpeed;
}

void moveTo(Car& car, Point position) {
    car.setX(position.x);
    car.setY(position.y);
}

// At half speed the car flies 150 * 0.125 = 18.75 far and spins by 900 * 0.25 = 225 when random()
// gives 0. Heading 0 lowers y and heading 90 raises x.
void throwOff(Car& car, double heading, double speedShare, int spinSide) {
    const double distance = SLIDE_DISTANCE * speedShare * speedShare * speedShare;
    const double spin =
        SLIDE_SPIN * spinSide * (1 - Runtime::current().random() * 0.5) * speedShare * speedShare;

    tweens::to(car, SLIDE_SECONDS,
               {tweened(car, &Car::x, &Car::setX, car.x() + distance * std::sin(toRadians(heading))),
                tweened(car, &Car::y, &Car::setY, car.y() - distance * std::cos(toRadians(heading)))});
    if (car.TL_skin) {
        tweens::to(*car.TL_skin, SLIDE_SECONDS,
                   {tweened(*car.TL_skin, &CarSkin::rotation, &CarSkin::setRotation, spin)});
    }
}

// The car's place and its skin's spin are separate tweens; one left running would go on moving
// what has just been put back.
void stopSliding(const Car& car) {
    tweens::killTweensOf(car);
    if (car.TL_skin) {
        tweens::killTweensOf(*car.TL_skin);
    }
}

void dropMarker(const Car& car) {
    if (car.TL_skin && car.TL_skin->parent()) {
        const auto marker = Library::current().create("TempCircle");
        marker->setPosition({car.x(), car.y()});
        car.TL_skin->parent()->addChild(marker);
    }
}

} // namespace

TrackView::TrackView(const Placement& placement)
    : Timeline(placement), carsContainer(child<Sprite>("carsContainer")),
      trackBricks(child<Sprite>("trackBricks")) {}

void TrackView::init(const RaceCars& cars, int carsNumber) {
    _cars = cars;
    for (int index = 0; const auto& car : _cars) {
        if (index++ < carsNumber && car->TL_skin) {
            carsContainer.addChild(car->TL_skin);
        }
    }
    stop();

    // The order matters: the new controller's constructor reads _cars, and setXMLTrack() needs the
    // controller. The old one goes first, as its bricks would otherwise stay among the new.
    dropController();
    controller = std::make_shared<TrackController>(*this);
    for (const auto& [type, listener] : raceListeners()) {
        SlotCarsRaceManager::instance().addEventListener(type, listener);
    }
    setXMLTrack();
}

void TrackView::moveCarToSlotCarsRaceSnapshotCoordinates(SlotCarsRaceSnapshot& snapshot) {
    Car& car = *snapshot.car;
    snapshot.coordinates = {roundHalfUp(snapshot.coordinates.x), roundHalfUp(snapshot.coordinates.y)};
    // During a slide the tween moves the car, and setting the place here would pull it back onto
    // the rail.
    if (snapshot.slidingFrames == 0) {
        moveTo(car, snapshot.coordinates);
    }
    car.setRotation(toDegrees(snapshot.curveAngle) + snapshot.trackBrick->rotation());

    if (Vars::drawingTracks) {
        dropMarker(car);
    }
    // The skin's own rotation is the drift of the tick before. A slide spins that same value, so
    // the drift waits until both frame counts are 0 again.
    if (car.TL_skin && snapshot.slidingFrames == 0 && snapshot.pastSlidingFrames == 0) {
        car.TL_skin->setRotation(nextDriftAngle(car.TL_skin->rotation(), speedShareOf(car), snapshot));
    }
}

void TrackView::placeOnSlotCarsRaceSnapshotCoordinates(const SlotCarsRaceSnapshot& snapshot) {
    if (!drivesHere(snapshot)) {
        return;
    }
    Car& car = *snapshot.car;
    // Taken before the car moves and its skin is reset, so that restoreCarCoordinates() can undo
    // both. That does not start the tween again.
    _carPositionBackups[&car] = {{car.x(), car.y()}, car.TL_skin ? car.TL_skin->rotation() : 0};
    stopSliding(car);
    moveTo(car, snapshot.coordinates);
    car.resetSkin();
}

void TrackView::restoreCarCoordinates(const SlotCarsRaceSnapshot& snapshot) {
    Car& car = *snapshot.car;
    const auto backup = _carPositionBackups.find(&car);
    if (backup == _carPositionBackups.end()) {
        return;
    }
    moveTo(car, backup->second.position);
    if (car.TL_skin) {
        car.TL_skin->setRotation(backup->second.skinRotation);
    }
}

void TrackView::applyDepth(const SlotCarsRaceSnapshot& snapshot) {
    const auto depthObject = depthObjectsForTrackBrick.find(snapshot.trackBrick);
    const auto& skin = snapshot.car->TL_skin;
    if (depthObject == depthObjectsForTrackBrick.end() || !skin || skin->parent() != &carsContainer) {
        return;
    }

    // With the depth object at 5, a car at 2 goes to 5 and the object drops to 4; a car at 8 goes
    // to 6. Both end just above it.
    const int depth = carsContainer.getChildIndex(*depthObject->second);
    const int present = carsContainer.getChildIndex(*skin);
    // A car that comes from below leaves a gap, into which the depth object drops.
    const int wanted = present < depth ? depth : depth + 1;
    if (present != wanted) {
        carsContainer.setChildIndex(*skin, wanted);
    }
}

TextField* TrackView::lapText(int lane) const {
    return carsContainer.findChild<TextField>("info" + std::to_string(lane + 1));
}

void TrackView::clear() {
    for (const auto& [type, listener] : raceListeners()) {
        SlotCarsRaceManager::instance().removeEventListener(type, listener);
    }
}

void TrackView::dropController() {
    if (controller) {
        controller->clear();
    }
    // The keys point to the old controller's bricks.
    depthObjectsForTrackBrick.clear();
    while (trackBricks.numChildren() > 0) {
        trackBricks.removeChildAt(trackBricks.numChildren() - 1);
    }
}

// A view listens from init() until clear(), so the handlers ask here whether the race is on its
// own track and the car passes asUserCar().
bool TrackView::drivesHere(const SlotCarsRaceSnapshot& snapshot) const {
    return SlotCarsRaceManager::instance().trackController() == controller && snapshot.car->asUserCar();
}

// init() and clear() share this list, so what is added is also what is removed.
std::array<std::pair<std::string_view, Listener>, 4> TrackView::raceListeners() {
    return {{
        {SlotCarsEvent::RACE_WILL_START_SOON,
         {this, &TrackView::SlotCarsRaceManager_raceWillStartSoonHandler}},
        {SlotCarsEvent::CAR_SLIDE, {this, &TrackView::SlotCarsRaceManager_carSlideHandler}},
        {SlotCarsEvent::CAR_SLIDE_END, {this, &TrackView::SlotCarsRaceManager_carSlideEndHandler}},
        {SlotCarsEvent::CAR_DOUBLED, {this, &TrackView::SlotCarsRaceManager_carDoubledHandler}},
    }};
}

void TrackView::SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event) {
    if (event.slotCarsRaceSnapshot->trackController != controller.get()) {
        return;
    }
    // Slides left over from a race that was broken off would otherwise drag the cars off the grid.
    for (int lane = 0; const auto& car : _cars) {
        stopSliding(*car);
        if (TextField* text = lapText(lane++)) {
            text->setVisible(false);
        }
    }
    _cars.front()->resetSkin();
}

void TrackView::SlotCarsRaceManager_carSlideHandler(const SlotCarsEvent& event) {
    const SlotCarsRaceSnapshot& snapshot = *event.slotCarsRaceSnapshot;
    if (drivesHere(snapshot)) {
        Car& car = *snapshot.car;
        throwOff(car, car.rotation(), speedShareOf(car), snapshot.curveAngle > 0 ? 1 : -1);
    }
}

void TrackView::SlotCarsRaceManager_carSlideEndHandler(const SlotCarsEvent& event) {
    placeOnSlotCarsRaceSnapshotCoordinates(*event.slotCarsRaceSnapshot);
}

void TrackView::SlotCarsRaceManager_carDoubledHandler(const SlotCarsEvent& event) {
    const SlotCarsRaceSnapshot& snapshot = *event.slotCarsRaceSnapshot;
    if (drivesHere(snapshot)) {
        // The car is thrown square to its heading with a full speed share, so 150 far, and spins
        // toward the same side.
        const int side = Runtime::current().random() < 0.5 ? 1 : -1;
        throwOff(*snapshot.car, snapshot.car->rotation() + 90 * side, 1, side);
    }
}

} // namespace rampiro
