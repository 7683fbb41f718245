/*
 * Opens an audio device whose callback pulls samples from the mixer. A failure to start is traced
 * and leaves the device at 0; play() then still returns a channel, but nothing mixes it.
 */
#include "hosts/desktop/SdlAudio.hpp"

#include <SDL.h>
#include <dlfcn.h>

namespace rampiro::desktop {

namespace {

constexpr Uint16 BUFFER_SAMPLES = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    using native::StereoSample;
    // SDL counts in bytes: 8192 of them are 1024 stereo samples of two 4-byte floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// On a machine without a sound card, ALSA fills the terminal with complaints.
bool initialiseQuietly() {
    using Setter = int (*)(decltype(&ignoreAlsaError));
    // Looked up at run time, so the program needs no link to ALSA and skips this where the
    // function is not found.
    if (const auto setHandler = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

SdlAudio::SdlAudio(System& system) : _initialised(initialiseQuietly()) {
    const SDL_AudioSpec wanted{.freq = Mixer::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BUFFER_SAMPLES,
                               .callback = fillBuffer,
                               .userdata = &_mixer};
    // Allowing no changes makes SDL convert for the device, so the callback gets the wanted format
    // whatever the hardware takes.
    _device = _initialised ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (_device == 0) {
        system.trace(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (_initialised) {
        // Must happen before _mixer is destroyed, since the callback uses it until the device is
        // closed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<SoundChannel> SdlAudio::play(const std::string& /*name*/, const SharedBytes& encoded,
                                             const Playback& playback) {
    return _mixer.play(encoded, playback);
}

} // namespace rampiro::desktop
