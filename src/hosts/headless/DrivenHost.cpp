#include "hosts/headless/DrivenHost.hpp"

#include <limits>

namespace rampiro::headless {

namespace {

/// Far from the small numbers that a test gives the fingers that it holds down.
constexpr std::int64_t TAPPING_FINGER = -1;

} // namespace

void DrivenHost::advance(double milliseconds) {
    runUntil([] { return false; }, milliseconds);
}

void DrivenHost::runFrames(long count) {
    const long last = runtime().frameCount() + count;
    runUntil([&] { return runtime().frameCount() >= last; }, std::numeric_limits<double>::infinity());
}

void DrivenHost::tap(Point point) {
    input().fingerDown(TAPPING_FINGER, point);
    input().fingerUp(TAPPING_FINGER, point);
}

void DrivenHost::tap(DisplayObject& object) {
    if (!object.isShowing()) {
        throw std::logic_error("cannot tap " + object.name() + ", which is not showing");
    }
    const Rectangle bounds = object.stageBounds();
    tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
}

} // namespace rampiro::headless
