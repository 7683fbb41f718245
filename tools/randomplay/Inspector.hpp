#pragma once

#include "hosts/headless/HeadlessHost.hpp"

namespace rampiro::randomplay {

/// What must be true of the game whatever has been done to it. Each check throws std::runtime_error. The
/// touch editions and the messaging edition have one each.
class Inspector {
public:
    virtual ~Inspector() = default;

    /// That the screens, the race and the music agree with each other. It takes no time.
    void checkState() const;

    /// That a patient person gets to the home screen by controls that can be seen, and can go on from there.
    /// No finger may be down.
    void goHome();

    virtual bool hasRace() const = 0;

    /// That a careful driver gets to the end of the race. No finger may be down.
    virtual void finishRace() = 0;

protected:
    /// `exits` are the names of the controls that lead towards home, the best first.
    Inspector(headless::HeadlessHost& host, std::vector<std::string_view> exits)
        : _host(host), _exits(std::move(exits)) {}

    static void require(bool holds, const std::string& otherwise);
    static bool raceMoves();

    headless::HeadlessHost& _host;

private:
    virtual void checkRace() const = 0;

    /// Whether the home screen's way to a race is open.
    virtual bool canSetOut() const = 0;

    void checkScreens() const;
    void checkMusic() const;

    std::vector<std::string_view> _exits;
};

} // namespace rampiro::randomplay
