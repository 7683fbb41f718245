#pragma once

#include "framework/display/SpriteOverWait.hpp"
#include "framework/events/ButtonEvent.hpp"

namespace rampiro {

/// The opacity of whatever is on show but will not act.
inline constexpr double REFUSED_ALPHA = 0.3;

/// The base of the game's buttons. Its optional part `over` shows while the pointer is on it, and a release
/// on it announces ButtonEvent::FIRED and then plays the press sound.
class MultiIOButton : public SpriteOverWait {
public:
    explicit MultiIOButton(const Placement& placement = {},
                           const ButtonSettings& settings = ButtonDispatcher::defaultSettings,
                           const Value& properties = {});

    bool inputStayedOnMe() const { return _inputStayedOnMe; }
    void setInputStayedOnMe(bool stayed);

    std::string toString() const override;

    /// For a subclass that fires by itself: a release then neither fires nor sounds.
    bool customFiredManagement = false;

protected:
    void mouseUpHandler(const ButtonEvent& event) override;
    virtual void mouseDownHandler() { setInputStayedOnMe(true); }
    virtual void mouseMoveHandler() {}
    void startRolloverAnimation() override;
    void startRolloutAnimation() override;
    virtual void inputStayedOnMeChanged() {}

private:
    void showOver(bool visible);

    bool _inputStayedOnMe = false;
};

} // namespace rampiro
