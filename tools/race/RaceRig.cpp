/*
 * Runs the race engine on a track given as text, with a bare view in place of a drawn one. The
 * constructor builds the view and puts it on the stage; prepare then clears the previous race,
 * seats the entrants and holds the countdown, and countDown lets it run out. From there each frame
 * of the host is a tick, as drive shows for one person. The player slots, laps and number of rails
 * live in the global Vars. Rails count from 1 and the cars array from 0.
 */
#include "race/RaceRig.hpp"

#include "com/project/slot_car_racing/cars/UserCar.hpp"
#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RailSpacing.hpp"

#include <filesystem>
#include <fstream>

namespace rampiro::race {
namespace {

constexpr std::string_view BARE_TRACK = R"(<layouts><symbol name="BareTrack">
    <group name="trackBricks"/><group name="carsContainer"/></symbol></layouts>)";

class BareTrack : public TrackView {
public:
    using TrackView::TrackView;

    Xml configuration;

protected:
    void setXMLTrack() override {
        controller->model.trackConfigurationXML = configuration;
        controller->buildTrack();
    }
};

// The name BareTrack ties together the registered class, the symbol in the layout and the request
// to create the view, so all three have to match.
std::shared_ptr<TrackView> buildView(Library& library, std::string_view configuration) {
    library.registerClass<BareTrack>("BareTrack");
    library.addLayouts(Xml::parse(BARE_TRACK));
    const auto view = library.create<BareTrack>("BareTrack");
    view->configuration = Xml::parse(configuration);
    // numberOfRails() reads this global, and prepare checks every entrant against it.
    Vars::trackNumberOfRails = TrackConfiguration(view->configuration).numberOfRails();
    return view;
}

} // namespace

RaceRig::RaceRig(headless::HeadlessHost& host, std::string_view configuration)
    : _host(host), _manager(std::make_shared<SlotCarsRaceManager>()),
      _view(buildView(host.library(), configuration)) {
    for (std::size_t index = 0; index < cars.size(); ++index) {
        cars[index] = std::make_shared<UserCar>(static_cast<int>(index));
    }
    host.stage().addChild(_view);
    host.stage().reportsTouchPoints = true;
}

// The host outlives the rig, and its stage would otherwise still hold this view when the next rig
// adds its own.
RaceRig::~RaceRig() {
    _host.stage().removeChild(*_view);
}

void RaceRig::prepare(int laps, const std::vector<Entrant>& entrants) {
    _manager->closeRace();
    Vars::lapsPassed = {};
    // Every car and slot is reset, not just those about to be used, so that no ghost or visible
    // skin is left from the race before.
    for (std::size_t index = 0; index < cars.size(); ++index) {
        cars[index]->setName(Vars::carNames[index]);
        cars[index]->setSkinVisible(false);
        Vars::players[index] = {.id = static_cast<int>(index) + 1};
    }
    for (std::size_t index = 0; index < entrants.size(); ++index) {
        // Slots follow the order of the entrants, not their rails: a single entrant on rail 3 is
        // player 1 in cars[2].
        enter(Vars::players.at(index), entrants[index]);
    }

    useRailSpacingFor(numberOfRails());
    _manager->carsNumber = numberOfRails();
    _view->init(cars, numberOfRails());
    _view->controller->model.laps = laps;
    _manager->setTrackController(_view->controller);

    // An error inside the countdown's events would be reported and no more; here it reaches the caller.
    _manager->prepareCars();
    _manager->startCountDownRace();
    _manager->pauseRace();
}

void RaceRig::countDown() {
    // Off the beat of the frames, so that the last step and the first tick do not fall together.
    _host.runFrames(1);
    _host.advance(1000.0 / Runtime::FRAME_RATE / 2);
    _manager->endPause();
    _host.runUntil([this] { return _manager->publicRaceIsRunning(); });
}

void RaceRig::setThrottle(int playerId, bool held) {
    Vars::player(playerId).touchPointID = held ? playerId : PlayerSlot::NO_TOUCH;
}

// The only entrant gets the first slot, hence player 1 below. Any character but '1' lifts the
// throttle, and ticks after the finish are not run.
std::optional<int> RaceRig::drive(int laps, int rail, std::string_view replay,
                                  const std::function<void()>& afterTick) {
    prepare(laps, {{rail}});
    countDown();
    for (const char throttle : replay) {
        setThrottle(1, throttle == '1');
        _host.runFrames(1);
        if (afterTick) {
            afterTick();
        }
        if (car(rail).raceCompleted) {
            return static_cast<int>(snapshot(rail).raceTiming);
        }
    }
    return std::nullopt;
}

void RaceRig::enter(PlayerSlot& slot, const Entrant& entrant) {
    // There are four cars whatever the track, so without this check rail 3 of a two-rail track
    // would be accepted.
    if (entrant.rail < 1 || entrant.rail > numberOfRails()) {
        throw std::out_of_range("the track has no rail " + std::to_string(entrant.rail));
    }
    // Presence decides, not content: an empty replay still makes a ghost, although the car's
    // replay text then looks like a person's.
    slot.isGhost = entrant.replay.has_value();
    slot.active = !slot.isGhost;
    slot.carInstance = cars[static_cast<std::size_t>(entrant.rail - 1)];

    Car& entered = *slot.carInstance;
    entered.playerId = slot.id;
    entered.isGhost = entered.replayMode = slot.isGhost;
    entered.replay = entrant.replay.value_or("");
    entered.setSkinVisible(true);
    entered.setSkin(slot.id);
}

std::string readTrackFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On some systems a directory opens like a file, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path)) {
        throw std::runtime_error("cannot read " + path);
    }
    // The extra byte keeps a file that is over the limit over it after the cut, so it cannot pass
    // for a shorter, whole one.
    std::string text(Xml::MAX_BYTES + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early; gcount tells how much of the buffer is real.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

} // namespace rampiro::race
