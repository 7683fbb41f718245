#pragma once

#include "platform/display/Bitmap.hpp"

namespace rampiro {

class Car;

/// The picture of a car. Its position and rotation are offsets from those of the car that it follows, and
/// nothing moves on the screen until render().
class CarSkin : public Bitmap {
public:
    /// UserCar turns about the guide pin, PlayGame about the picture's corner.
    enum class Mode { UserCar, PlayGame };

    CarSkin(std::shared_ptr<BitmapData> picture, int carId);

    double x() const override { return _offset.x; }
    double y() const override { return _offset.y; }
    double rotation() const override { return toDegrees(_angle); }
    void setX(double x) override { _offset.x = x; }
    void setY(double y) override { _offset.y = y; }
    void setRotation(double degrees) override { _angle = toRadians(degrees); }

    Mode mode() const { return _mode; }
    void setMode(Mode mode);

    Matrix transformationMatrix() const;
    void render() { setMatrix(transformationMatrix()); }

    int id;
    WeakRef<const Car> car;
    double pivotX = 0;
    double pivotY = 0;
    double scale = 1;

private:
    Mode _mode = Mode::UserCar;
    Point _offset;
    double _angle = 0;

    // From the track's coordinates to the layout's.
    double _coordinateScaling = 1;
    Point _coordinateOffset;
};

} // namespace rampiro
