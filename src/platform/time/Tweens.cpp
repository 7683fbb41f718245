/*
 * Moves numbers towards their goals step by step and makes delayed calls, which are tweens without
 * values. The list owns the tweens, and handles only watch them. Killing merely marks a tween as
 * ended; advance() skips marked ones and removes them after its pass, so tweens can be killed and
 * added while it runs.
 */
#include "platform/time/Tweens.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

void advanceTween(Tween& tween, double now) {
    // Frame times are sums of thirty-fifths, which can fall a hair short of a whole second.
    constexpr double ROUNDING = 1e-6;
    const double elapsed = now - tween.start;
    // Settled before the division below, so that a duration of 0 ends at once and is never divided
    // by.
    tween.ended = elapsed + ROUNDING >= tween.duration;
    const double left = tween.ended ? 0 : 1 - elapsed / tween.duration;
    for (const TweenedValue& value : tween.values) {
        // On the way from 0 to 100, half the time leaves 0.5, cubed 0.125, which gives 87.5. At
        // the end nothing is left, and the value lands on its goal exactly.
        value.set(value.to - (value.to - value.from) * left * left * left);
    }
    // Asks for the time left and not for the ended mark, which a setter may have set by killing
    // the tween midway.
    if (left == 0 && tween.onComplete) {
        tween.onComplete();
    }
}

} // namespace

bool TweenHandle::pending() const {
    const std::shared_ptr<Tween> tween = _tween.lock();
    return tween && !tween->ended && tween->target;
}

void TweenHandle::kill() {
    if (const std::shared_ptr<Tween> tween = _tween.lock()) {
        tween->ended = true;
    }
}

TweenHandle TweenList::add(Tween tween) {
    return TweenHandle(_tweens.emplace_back(std::make_shared<Tween>(std::move(tween))));
}

void TweenList::killOf(const Tracked& target) {
    for (const auto& tween : _tweens) {
        tween->ended = tween->ended || tween->target.get() == &target;
    }
}

void TweenList::advance(double now) {
    // By index, and only up to the present end: a completion may start other tweens.
    for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
        if (Tween& tween = *_tweens[index]; !tween.ended && tween.target) {
            guarded([&] { advanceTween(tween, now); });
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->ended || !tween->target; });
}

namespace tweens {

TweenHandle to(const Tracked& target, double seconds, std::vector<TweenedValue> values,
               std::function<void()> onComplete) {
    Runtime& runtime = Runtime::current();
    return runtime.tweens().add(
        {&target, runtime.now(), seconds * 1000, std::move(values), std::move(onComplete)});
}

TweenHandle delayedCall(const Tracked& target, double seconds, std::function<void()> call) {
    return to(target, seconds, {}, std::move(call));
}

TweenHandle delayedCall(double seconds, std::function<void()> call) {
    // The list itself serves as the target, so the call is tied to no other object's life.
    return delayedCall(Runtime::current().tweens(), seconds, std::move(call));
}

void killTweensOf(const Tracked& target) {
    Runtime::current().tweens().killOf(target);
}

} // namespace tweens

} // namespace rampiro
