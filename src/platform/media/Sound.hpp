#pragma once

#include "platform/host/Audio.hpp"

namespace rampiro {

/// A sound of the library, by its class name. Throws std::out_of_range when the library has none.
class Sound {
public:
    explicit Sound(std::string name);

    std::shared_ptr<SoundChannel> play(const Playback& playback = {}) const;

private:
    std::string _name;
    SharedBytes _encoded;
};

} // namespace rampiro
