/*
 * Works out the matrix that draws a car's picture from its own offsets, the followed car and the
 * layout's scaling.
 */
#include "com/project/assets/CarSkin.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"

namespace rampiro {
namespace {

constexpr Point GUIDE_PIN{11, 10};
constexpr Point PHONE_OFFSET{40, 25};

} // namespace

CarSkin::CarSkin(std::shared_ptr<BitmapData> picture, int carId) : Bitmap(std::move(picture)), id(carId) {
    if (Vars::isPhoneLayout()) {
        _coordinateScaling = Vars::PHONE_SCALING;
        _coordinateOffset = PHONE_OFFSET;
    }
    setMode(Mode::UserCar);
}

void CarSkin::setMode(Mode mode) {
    _mode = mode;
    const Point pivot = mode == Mode::PlayGame ? Point{} : GUIDE_PIN;
    pivotX = pivot.x;
    pivotY = pivot.y;
}

Matrix CarSkin::transformationMatrix() const {
    // Without a car to follow, the offsets serve as the position and rotation themselves.
    const Car* followed = car.get();
    const Point place = followed ? _offset + Point{followed->x(), followed->y()} : _offset;

    Matrix transformation;
    // The pivot goes to the origin first, so that scaling and turning leave it in place. On a
    // phone, place (10, 0) ends at (10 * PHONE_SCALING + 40, 25).
    transformation.translate(-pivotX, -pivotY);
    transformation.scale(scale, scale);
    transformation.rotate(_angle + (followed ? toRadians(followed->rotation()) : 0));
    transformation.translate(place.x * _coordinateScaling + _coordinateOffset.x,
                             place.y * _coordinateScaling + _coordinateOffset.y);
    return transformation;
}

} // namespace rampiro
