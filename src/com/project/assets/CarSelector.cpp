/*
 * Lets one player slot browse the cars. The arrows, the switch to enabled and hideArrowsAndShowCar
 * all end in showCar, which settles the id, shows that car's picture, sets the lock and announces
 * the car. The search for a car that nobody else drives happens in the callers, so showCar itself
 * accepts a car in use.
 */
#include "com/project/assets/CarSelector.hpp"

#include "com/project/Vars.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "framework/events/ButtonEvent.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/events/InputEvents.hpp"
#include "platform/library/Library.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

namespace {

constexpr double LOCKED_CAR_ALPHA = 0.1;
constexpr Point TABLET_LOCK{99, 7};
constexpr Point PHONE_LOCK{170, 9};

} // namespace

CarSelector::CarSelector(const Placement& placement)
    : SpriteExtended(placement), _carsContainer(child<Sprite>("carsContainer")),
      _prevCarButton(child("prevCarButton")), _nextCarButton(child("nextCarButton")),
      _blockedText(child<TextField>("blockedText")),
      _lock(std::make_shared<Bitmap>(Library::current().picture("CarLocked"))) {
    _lock->setPosition(Vars::isPhoneLayout() ? PHONE_LOCK : TABLET_LOCK);
    addChild(_lock);
    // No car is chosen yet. Hiding the lock skips the text, which is looked up by _carId.
    showLock(false);

    // Fingers rather than the pointer, so that several players can browse at once.
    const bool byMouse = Vars::isTestingOffDevice();
    _prevCarButton.addEventListener(byMouse ? ButtonEvent::FIRED : TouchEvent::TOUCH_BEGIN,
                                    {this, &CarSelector::showPrevCar});
    _nextCarButton.addEventListener(byMouse ? MouseEvent::MOUSE_UP : TouchEvent::TOUCH_BEGIN,
                                    {this, &CarSelector::showNextCar});
}

void CarSelector::setEnableMode(bool enableMode) {
    // A selector that is already enabled is not checked again; it has to be disabled first.
    if (enableMode == _enableMode) {
        return;
    }
    _enableMode = enableMode;
    if (!enableMode) {
        return;
    }
    // Zero counts as nothing remembered. A remembered car that another player drives gives way to
    // the next free one after it, not to the first free one.
    if (const int remembered = Vars::player(playerId).lastCarSelectedByTheUser; remembered != 0) {
        showCar(Vars::isUsedCar(remembered, playerId) ? Vars::getNextUnusedCar(remembered) : remembered);
    } else {
        // Even a car that stays is announced: the slot may have raced another one as a ghost meanwhile.
        showCar(Vars::isUsedCar(_carId, playerId) ? Vars::getFirstUnusedCar() : _carId);
    }
}

void CarSelector::hideArrowsAndShowCar(int carId) {
    showCar(carId);
    setArrowsVisible(false);
}

void CarSelector::showCar(int carId) {
    // Only the two ends of carIds are compared, so the ids must ascend without gaps and each needs
    // a picture named "car" plus its id. An id outside the ends is replaced by the first unused
    // car.
    const bool exists = carId >= Vars::carIds.front() && carId <= Vars::carIds.back();
    _carId = exists ? carId : Vars::getFirstUnusedCar();
    const bool locked = !Vars::playerCanUseThisCar(_carId);

    for (const auto& picture : _carsContainer.children()) {
        picture->setVisible(false);
        picture->setAlpha(0);
    }
    DisplayObject& picture = _carsContainer.child("car" + std::to_string(_carId));
    picture.setVisible(true);
    picture.setAlpha(locked ? LOCKED_CAR_ALPHA : 1);
    showLock(locked);

    // Sent last, so that listeners who ask carId() get the new car.
    dispatchEvent(ProjectEvent(ProjectEvent::Car{playerId, _carId}, ProjectEvent::CAR_CHANGED));
}

void CarSelector::showLock(bool locked) {
    _lock->setVisible(locked);
    _blockedText.setVisible(locked);
    child("veil").setVisible(locked);
    if (locked) {
        _blockedText.setHtmlText(Vars::getBlockedCarText(_carId));
    }
}

void CarSelector::setArrowsVisible(bool visible) {
    _prevCarButton.setVisible(visible);
    _nextCarButton.setVisible(visible);
}

void CarSelector::showPrevCar() {
    showCar(Vars::getPrevUnusedCar(_carId));
}

void CarSelector::showNextCar() {
    showCar(Vars::getNextUnusedCar(_carId));
}

} // namespace rampiro
