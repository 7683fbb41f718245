#pragma once

#include "com/project/GameMode.hpp"
#include "com/project/GameOptions.hpp"
#include "hosts/headless/HeadlessHost.hpp"

#include <map>

namespace rampiro {

/// Plays the game the way a person does, by touches alone, for tests and tools. It looks
/// at the game's state only to know where to touch, and throws std::runtime_error when it cannot get on.
///
/// Parts are named by their path from the main container, such as "home/settingsButton".
class Robot {
public:
    /// What a slot's finger does in each running tick, by player id: "1" for down.
    using Throttles = std::map<int, std::string>;

    explicit Robot(headless::DrivenHost& host) : _host(host) {}

    /// The host's options for an edition, in a language such as "it", with the stage that the game picks for
    /// a screen of that size.
    static headless::HeadlessOptions hostFor(Edition edition, std::string language = "en",
                                             Size screen = headless::HeadlessOptions{}.stageSize);

    /// Starts the game, and waits for the studio's card to clear the first screen.
    void start(const GameOptions& options = {}, bool withLoader = true);

    DisplayObject& part(std::string_view path) const;
    std::string textOf(std::string_view path) const;
    bool sees(std::string_view path) const { return part(path).isShowing(); }

    /// Each gives the screen a moment to settle afterwards.
    void tap(std::string_view path);
    void tap(Point point);
    void ahead() { tap("aheadButton"); }
    void back() { tap("backButton"); }

    /// Replaces a field's text and closes the keyboard.
    void type(std::string_view path, std::string_view text);

    /// From the home screen to the players' screen.
    void chooseMode(GameMode mode);

    /// Turns to a track's page and touches it once.
    void touchTrack(int trackId);

    /// From the home screen to the ready overlay, with the first so many slots. Not for a challenge.
    void goToRace(int trackId, int players = 1);

    /// A free spot in a player's part of the screen.
    Point zoneOf(int playerId) const;
    void confirmAll();

    /// Each active player's built-in race for the rail that they have drawn: "fast", "medium" or "slow".
    static Throttles builtInThrottles(std::string_view pace = "fast");

    /// Holds and lifts the fingers for so many frames, or until everybody has finished.
    void drive(const Throttles& throttles, int frames = RACE_LIMIT_FRAMES);

    /// From the ready overlay to the result screen.
    void race(const Throttles& throttles);

private:
    static constexpr int RACE_LIMIT_FRAMES = 35 * 600;

    void settle();
    static void expect(bool reached, const std::string& what);

    headless::DrivenHost& _host;
};

} // namespace rampiro
