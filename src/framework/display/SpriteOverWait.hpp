#pragma once

#include "framework/display/ButtonDispatcher.hpp"
#include "framework/display/SpriteExtended.hpp"

namespace rampiro {

/// A sprite that is its own button, and whose roll-out waits for its roll-over animation. A subclass calls
/// rollOverAnimationComplete() when that animation ends; until then no roll-out is performed.
class SpriteOverWait : public SpriteExtended {
public:
    explicit SpriteOverWait(const Placement& placement = {},
                            const ButtonSettings& settings = ButtonDispatcher::defaultSettings,
                            const Value& properties = {});

    void clear() override;
    std::string toString() const override;

    /// Roll-overs and roll-outs are ignored; releases are not.
    bool blocked = false;

protected:
    virtual void rollOverHandler();
    virtual void rollOutHandler();
    virtual void dispatchRollover();
    virtual void dispatchRollout();

    /// Called at every release over the button.
    virtual void mouseUpHandler(const ButtonEvent& /*event*/) {}

    virtual void startRolloverAnimation() {}
    virtual void startRolloutAnimation() {}
    virtual void rollOverAnimationComplete();
    virtual void rollOutAnimationComplete() {}

private:
    ButtonDispatcher _dispatcher;
    bool _goToNormal = false;
    bool _overAnimationFinished = false;
};

} // namespace rampiro
