/*
 * Turns a fraction into a bar width and a car position: at 0.25 of a groove 400 wide, the bar is
 * 100 wide and the car sits 100 right of the bar's x.
 */
#include "com/project/loading/MainLoading.hpp"

#include <algorithm>

namespace rampiro {

MainLoading::MainLoading(const Placement& placement) : Sprite(placement) {
    setPerc(0);
}

void MainLoading::setPerc(double perc) {
    _perc = std::clamp(perc, 0.0, 1.0);
    const double length = _perc * child("groove").width();
    DisplayObject& bar = child("bar");
    bar.setWidth(length);
    child("car").setX(bar.x() + length);
}

} // namespace rampiro
