#pragma once

#include "com/project/slot_car_racing/tracks/TrackController.hpp"
#include "platform/display/Timeline.hpp"

namespace rampiro {

class TextField;

/// The layers of a track in which the bricks and the cars live; the track's picture lies underneath it. It
/// turns the controller's positions into what is seen: the cars' places, their drift and their slides.
///
/// Its symbol holds `trackBricks` and `carsContainer`, in one coordinate frame. The latter holds the lanes'
/// lap texts `info1` to `info4`, and the depth objects: a child named for a brick's class and position, such
/// as "LinearTrackBrick512-64", just above which a car is drawn while it is on that brick.
class TrackView : public Timeline {
public:
    explicit TrackView(const Placement& placement = {});

    /// Takes the cars for a race and builds a new controller. Throws BadTrackConfiguration.
    virtual void init(const RaceCars& cars, int carsNumber);

    virtual void moveCarToSlotCarsRaceSnapshotCoordinates(SlotCarsRaceSnapshot& snapshot);

    /// Called in every tick of a slide.
    virtual void manageSliding(const SlotCarsRaceSnapshot& /*snapshot*/) {}

    /// Ends a slide by putting the car back on its rail, and takes that back.
    virtual void placeOnSlotCarsRaceSnapshotCoordinates(const SlotCarsRaceSnapshot& snapshot);
    virtual void restoreCarCoordinates(const SlotCarsRaceSnapshot& snapshot);

    /// Draws a car just above the depth object of its brick, if that has one.
    void applyDepth(const SlotCarsRaceSnapshot& snapshot);

    /// The lap text of a lane, counted from 0, or null.
    TextField* lapText(int lane) const;

    const RaceCars& cars() const { return _cars; }

    virtual void clear();
    std::string toString() const override { return "[Class TrackView]"; }

    Sprite& carsContainer;
    Sprite& trackBricks;
    std::shared_ptr<TrackController> controller; ///< null until init()
    std::map<const TrackBrick*, const DisplayObject*> depthObjectsForTrackBrick;

protected:
    /// Gives the controller's model its configuration and has the controller build it.
    virtual void setXMLTrack() {}

private:
    struct CarPosition {
        Point position;
        double skinRotation;
    };

    void dropController();
    bool drivesHere(const SlotCarsRaceSnapshot& snapshot) const;
    std::array<std::pair<std::string_view, Listener>, 4> raceListeners();
    void SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event);
    void SlotCarsRaceManager_carSlideHandler(const SlotCarsEvent& event);
    void SlotCarsRaceManager_carSlideEndHandler(const SlotCarsEvent& event);
    void SlotCarsRaceManager_carDoubledHandler(const SlotCarsEvent& event);

    RaceCars _cars;
    std::map<const Car*, CarPosition> _carPositionBackups;
};

} // namespace rampiro
