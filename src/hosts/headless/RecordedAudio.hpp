#pragma once

#include "platform/host/Audio.hpp"
#include "platform/host/System.hpp"

namespace rampiro::headless {

/// Plays nothing, and notes what would be heard. A sound ends on the host's clock, when the real one would.
class RecordedAudio : public Audio {
public:
    /// One playing of a sound. Moments are on the host's clock.
    struct Playing : SoundChannel {
        std::string name;
        Playback playback; ///< as it was asked for
        double volume = 1; ///< as it is now
        double start = 0;
        double end = 0;
        bool stopped = false;

        void stop() override { stopped = true; }
        void setVolume(double level) override { volume = level; }
    };

    explicit RecordedAudio(const System& system) : _system(system) {}

    /// Every playing so far, the oldest first.
    const std::vector<std::shared_ptr<Playing>>& played() const { return _played; }
    std::vector<std::string> playedNames() const;

    /// Those that have neither ended nor been stopped.
    std::vector<std::string> playingNames() const;
    bool isPlaying(std::string_view name) const;
    void forget() { _played.clear(); }

    void prepare(const std::string& /*name*/, const SharedBytes& /*encoded*/) override {}
    std::shared_ptr<SoundChannel> play(const std::string& name, const SharedBytes& encoded,
                                       const Playback& playback) override;

private:
    const System& _system;
    std::vector<std::shared_ptr<Playing>> _played;
    std::map<std::string, double> _durations;
};

} // namespace rampiro::headless
