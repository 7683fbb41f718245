#pragma once

#include "hosts/desktop/Mixer.hpp"
#include "platform/host/System.hpp"

namespace rampiro::desktop {

/// The mixer, played on the system's audio device. Without one the game is silent.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(System& system);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void prepare(const std::string& /*name*/, const SharedBytes& /*encoded*/) override {}
    std::shared_ptr<SoundChannel> play(const std::string& name, const SharedBytes& encoded,
                                       const Playback& playback) override;

private:
    Mixer _mixer;
    bool _initialised;
    std::uint32_t _device = 0;
};

} // namespace rampiro::desktop
