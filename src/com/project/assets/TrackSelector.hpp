#pragma once

#include "framework/display/ButtonDispatcher.hpp"
#include "framework/display/TimelineExtended.hpp"

#include <deque>

namespace rampiro {

/// The chooser with which the inviting player picks one of the messaging edition's three tracks. Its first
/// frame is its hidden state and the rest its entrance; so it is with each track's picture and car.
class TrackSelector : public TimelineExtended {
public:
    static constexpr int TRACKS = 3;

    /// The one built last.
    static inline WeakRef<TrackSelector> instance;

    /// From 1 to 3. Beyond the last comes the first again.
    static int trackId() { return _trackId; }
    static void setTrackId(int trackId);

    explicit TrackSelector(const Placement& placement);

    /// On the invited client it hides instead.
    void show();
    void hide();

    std::string toString() const override { return "[Class TrackSelector] " + name(); }

private:
    void onRelease(std::string_view buttonName, const std::function<void()>& action);
    Timeline& animation(std::string_view kind, int trackId) const;
    void rewindAnimations();
    void fadeTo(double alpha);

    static inline int _trackId = 1;

    std::deque<ButtonDispatcher> _buttons;
};

} // namespace rampiro
