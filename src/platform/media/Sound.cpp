/*
 * Looks up a sound's encoded bytes once, in the constructor, and has the host's audio prepare them
 * under the sound's name; play then passes the same name and bytes again.
 */
#include "platform/media/Sound.hpp"

#include "platform/core/Runtime.hpp"

namespace rampiro {

Sound::Sound(std::string name) : _name(std::move(name)) {
    std::optional<SharedBytes> encoded = Library::current().sound(_name);
    if (!encoded) {
        throw std::out_of_range("[Library] there is no sound " + _name);
    }
    _encoded = std::move(*encoded);
    Runtime::current().host().audio.prepare(_name, _encoded);
}

std::shared_ptr<SoundChannel> Sound::play(const Playback& playback) const {
    return Runtime::current().host().audio.play(_name, _encoded, playback);
}

} // namespace rampiro
