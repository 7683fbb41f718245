#pragma once

#include "com/project/assets/PlayerCorners.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Section.hpp"
#include "platform/time/Tweens.hpp"

#include <optional>

namespace rampiro {

class ReadyToStart;

/// The race screen. It has the root set up a race each time it shows, holds that race until every player has
/// confirmed in the overlay, and moves on to the result a moment after the last of them has finished.
class PlayGame : public Section {
public:
    explicit PlayGame(const Placement& placement);

    /// The root fills it with the track's picture and view.
    Sprite& trackContainer() const { return _trackContainer; }
    ReadyToStart& readyToStart() const { return _readyToStart; }

    void show(std::string_view address) override;
    void hide() override;
    void retryRace();

    /// Pauses the race under the overlay, unless the overlay is up already.
    void pauseButton_firedHandler();

    /// Heard twice for each confirmation: at the stage, and from the overlay once it has marked the slot.
    /// Only the second call can find everybody ready.
    void playerPanel_playerConfirmedHandler(const ProjectEvent& event);
    void playerPanel_playerNotConfirmedHandler(const ProjectEvent& event);

    void highlightAreas(int playerId);

private:
    void bindPauseButton();
    void prepareRace(bool retrying);
    void placeFurniture();
    void confirm(int playerId);
    void showPanel(int playerId, bool visible);
    void raceCompletedFromAllPlayersHandler();

    Sprite& _trackContainer;
    ReadyToStart& _readyToStart;
    Sprite& _pauseButton;
    DisplayObject& _pauseButtonOver;
    DisplayObject& _trafficLights;
    PlayerCorners _corners{*this};
    std::optional<Point> _rectangleVisiblePosition;
    TweenHandle _completeTween;
};

} // namespace rampiro
