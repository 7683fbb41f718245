/*
 * Takes a two-car race from loading to driving and keeps the player's instruments up to date.
 * showLoading swaps the chooser for a progress display; lineUp then binds both cars to their
 * player slots, hands the track's controller to the shared SlotCarsRaceManager and mounts the
 * view. From then on the manager's frame events drive updateInstruments. clearTrack is the common
 * way back to an empty screen, used at construction, before a new track is mounted and on hiding.
 */
#include "com/project/sections/ContestRace.hpp"

#include "com/project/Vars.hpp"
#include "com/project/assets/TrackSelector.hpp"
#include "com/project/loading/MainLoading.hpp"
#include "com/project/sections/TrackFurniture.hpp"
#include "com/project/slot_car_racing/cars/GhostCar.hpp"
#include "com/project/slot_car_racing/cars/UserCar.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RailSpacing.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

namespace {

constexpr int RAILS = 2;

/// The player's car on each track, as the chooser shows it.
constexpr std::array<int, 3> OWN_CARS{1, 2, 3};

/// Unlike any of those.
constexpr int REMOTE_CAR = 4;

/// Either side of straight up.
constexpr double NEEDLE_SWEEP_DEGREES = 120;
constexpr double TRIGGER_TRAVEL_DEGREES = 26;

// Links slot and car both ways: the slot shares ownership of the car, the car carries the slot's
// id and ghost flag. The cars are made once and reused for each race, so the replay of the last
// one has to be cleared here.
void seat(PlayerSlot& player, const std::shared_ptr<Car>& car, int carId) {
    player.car = carId;
    player.carInstance = car;
    car->playerId = player.id;
    car->isGhost = player.isGhost;
    car->replay.clear();
    car->setSkinVisible(true);
    car->setSkin(carId);
}

} // namespace

ContestRace::ContestRace(const Placement& placement) : Section(placement, address::PLAY_GAME) {
    // The listener below reads _cars[0], so the cars must exist before it is registered.
    createCars();
    clearTrack();
    SlotCarsRaceManager::instance().addEventListener(
        SlotCarsEvent::RACE_ENTER_FRAME, {this, [this](const SlotCarsEvent& event) {
                                              // A snapshot belongs to one car. Frames of the other
                                              // car are passed over, as the instruments show the
                                              // player's alone.
                                              if (event.slotCarsRaceSnapshot->car == _cars[0].get()) {
                                                  updateInstruments();
                                              }
                                          }});
}

TrackSelector& ContestRace::trackSelector() const {
    return child<TrackSelector>("trackSelector");
}

void ContestRace::showLoading(double perc) {
    trackSelector().hide();
    child("mainLoading").setVisible(true);
    child<MainLoading>("mainLoading").setPerc(perc);
}

void ContestRace::lineUp(const std::shared_ptr<TrackView>& track) {
    // Track ids count from 1, so track 2 takes OWN_CARS[1], which is car 2. An id outside 1 to 3
    // makes at() throw before anything has been changed.
    const int ownCar = OWN_CARS.at(static_cast<std::size_t>(Vars::trackIdNow - 1));
    seat(Vars::player(1), _cars[0], ownCar);
    seat(Vars::player(2), _cars[1], REMOTE_CAR);
    _cars[1]->valid = true;

    SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    manager.carsNumber = Vars::trackNumberOfRails = RAILS;
    useRailSpacingFor(RAILS);
    track->init(_cars, RAILS);
    Vars::laps = track->controller->model.laps;
    Vars::lapsPassed = {};
    // updateInstruments, at the end of this method, reads the model through the manager, so the
    // controller has to be handed over before that.
    manager.setTrackController(track->controller);
    manager.prepareCars();
    manager._addInputListeners();

    // Clearing waits until the track is set up: an exception from the steps above leaves the
    // loading display and the old contents in place. It also hides the instruments, which is why
    // they are shown again last.
    clearTrack();
    child<Sprite>("trackContainer").addChild(track);
    for (int lane = 0; lane < RAILS; ++lane) {
        _cars[static_cast<std::size_t>(lane)]->TL_skin->render();
        // Not every lane need have a lap text. Those that exist are hidden, since raceCounter
        // shows the laps on this screen.
        if (TextField* text = track->lapText(lane)) {
            text->setVisible(false);
        }
    }
    child("trafficLights").setPosition(TrackFurniture::of(Vars::trackIdNow, false).trafficLights);
    child<Sprite>("raceCounter")
        .child<Bitmap>("car")
        .setBitmapData(Library::current().picture("CarLarge" + std::to_string(ownCar)));
    // With no speed the needle starts at the low end of its sweep.
    _cars[0]->setSpeed(0);
    updateInstruments();
    showInstruments(true);
}

void ContestRace::showInstruments(bool visible) {
    for (const char* instrument : {"raceCounter", "revCounter", "trigger"}) {
        child(instrument).setVisible(visible);
    }
}

void ContestRace::hide() {
    Section::hide();
    setVisible(false);
    trackSelector().hide();
    clearTrack();
}

// The index is both the constructor argument and the place in Vars::carNames. lineUp relies on the
// player's car being first and the other's second.
void ContestRace::createCars() {
    _cars = {std::make_shared<UserCar>(0), std::make_shared<GhostCar>(1), std::make_shared<Car>(2),
             std::make_shared<Car>(3)};
    for (std::size_t index = 0; index < _cars.size(); ++index) {
        _cars[index]->setName(Vars::carNames[index]);
    }
}

void ContestRace::clearTrack() {
    ChildrenUtil::removeAll(child<Sprite>("trackContainer"));
    child("trafficLights").setVisible(false);
    child("mainLoading").setVisible(false);
    showInstruments(false);
}

// Needs a controller in the manager and a snapshot of the player's car in its model; both are used
// without a check.
void ContestRace::updateInstruments() {
    const Car& car = *_cars[0];
    const TrackModel& model = SlotCarsRaceManager::instance().trackController()->model;
    const SlotCarsRaceSnapshot& snapshot = *model.snapshotOf(car);

    const auto& counter = child<Sprite>("raceCounter");
    // The lap under way is one more than snapshot.lap, held at the total: of 5 laps, lap 0 reads
    // 1/5, and lap 5, past the finish, still reads 5/5.
    counter.child<TextField>("lapText").setText(std::to_string(std::min(snapshot.lap + 1, model.laps)) + "/" +
                                                std::to_string(model.laps));
    counter.child<TextField>("timeText").setText(Vars::convertRaceTiming(snapshot.raceTiming));
    // Maps speed onto the dial: standing gives -120 degrees, half of maxSpeed 0, and maxSpeed 120.
    child<Sprite>("revCounter")
        .child("needle")
        .setRotation(NEEDLE_SWEEP_DEGREES * (2 * car.speed() / car.maxSpeed - 1));

    const bool pressed = Vars::player(1).touchPointID != PlayerSlot::NO_TOUCH;
    child<Sprite>("trigger").child("lever").setRotation(pressed ? TRIGGER_TRAVEL_DEGREES : 0);
}

} // namespace rampiro
