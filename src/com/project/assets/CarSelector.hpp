#pragma once

#include "com/project/PlayerSlot.hpp"
#include "framework/display/SpriteExtended.hpp"

namespace rampiro {

class Bitmap;
class TextField;

/// A slot's car between two arrows, which skip the cars that active players drive. A locked car is shown too,
/// dimmed under a lock. Every car shown is announced as ProjectEvent::CAR_CHANGED.
class CarSelector : public SpriteExtended {
public:
    explicit CarSelector(const Placement& placement);

    int carId() const { return _carId; }

    /// A selector that becomes enabled makes sure that it shows a car that nobody else drives.
    bool enableMode() const { return _enableMode; }
    void setEnableMode(bool enableMode);

    void showArrows() { setArrowsVisible(true); }
    void hideArrowsAndShowCar(int carId);

    std::string toString() const override { return "[Class CarSelector] " + name(); }

    int playerId = 0;

private:
    void showCar(int carId);
    void showLock(bool locked);
    void setArrowsVisible(bool visible);
    void showPrevCar();
    void showNextCar();

    Sprite& _carsContainer;
    DisplayObject& _prevCarButton;
    DisplayObject& _nextCarButton;
    TextField& _blockedText;
    std::shared_ptr<Bitmap> _lock;
    int _carId = PlayerSlot::NO_CAR;
    bool _enableMode = false;
};

} // namespace rampiro
