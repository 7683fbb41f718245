#pragma once

#include "platform/core/Tracked.hpp"

#include <functional>
#include <vector>

namespace rampiro {

/// One number on its way.
struct TweenedValue {
    double from = 0;
    double to = 0;
    std::function<void(double)> set;
};

/// Moves a property from where it stands: `tweened(bar, &Sprite::y, &Sprite::setY, 0)`.
template <typename Object, typename Getter, typename Setter>
TweenedValue tweened(Object& object, Getter get, Setter set, double to) {
    return {(object.*get)(), to, [&object, set](double value) { (object.*set)(value); }};
}

struct Tween {
    WeakRef<const Tracked> target;
    double start = 0;    ///< milliseconds on the runtime's clock
    double duration = 0; ///< milliseconds
    std::vector<TweenedValue> values;
    std::function<void()> onComplete;
    bool ended = false;
};

/// Names a tween or a delayed call. Letting go of it changes nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    /// False from the moment that its completion is called.
    bool pending() const;
    void kill();

private:
    std::weak_ptr<Tween> _tween;
};

/// The running tweens. They advance once a frame, before the frame's listeners.
class TweenList : public Tracked {
public:
    TweenHandle add(Tween tween);
    void killOf(const Tracked& target);
    void advance(double now);

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
};

/// Times are in seconds. A tween or a call ends, unfinished, with its target.
namespace tweens {

/// With cubic ease-out.
TweenHandle to(const Tracked& target, double seconds, std::vector<TweenedValue> values,
               std::function<void()> onComplete = {});

/// Whatever the call needs travels in its captures.
TweenHandle delayedCall(const Tracked& target, double seconds, std::function<void()> call);
TweenHandle delayedCall(double seconds, std::function<void()> call);

/// Stops the target's tweens where they are, and its delayed calls.
void killTweensOf(const Tracked& target);

} // namespace tweens

} // namespace rampiro
