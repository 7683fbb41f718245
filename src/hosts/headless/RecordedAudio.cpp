/*
 * Answers each play() with a silent channel that knows when it would end. The end is reckoned
 * once, from the length of the sound, and playingNames() compares it with the system's clock, so
 * nothing has to run when a sound is over. Channels stay listed after that, until forget().
 */
#include "hosts/headless/RecordedAudio.hpp"

#include "hosts/native/VorbisStream.hpp"

#include <algorithm>
#include <limits>

namespace rampiro::headless {

namespace {

/// Bytes that a test has passed off as a sound play until they are stopped.
double durationOf(const SharedBytes& encoded) {
    native::VorbisStream stream(encoded);
    return stream.isOpen() ? stream.milliseconds() : std::numeric_limits<double>::infinity();
}

} // namespace

std::vector<std::string> RecordedAudio::playedNames() const {
    std::vector<std::string> names;
    for (const auto& playing : _played) {
        names.push_back(playing->name);
    }
    return names;
}

std::vector<std::string> RecordedAudio::playingNames() const {
    std::vector<std::string> names;
    for (const auto& playing : _played) {
        if (!playing->stopped && _system.clock() < playing->end) {
            names.push_back(playing->name);
        }
    }
    return names;
}

bool RecordedAudio::isPlaying(std::string_view name) const {
    return std::ranges::count(playingNames(), name) > 0;
}

std::shared_ptr<SoundChannel> RecordedAudio::play(const std::string& name, const SharedBytes& encoded,
                                                  const Playback& playback) {
    // Lengths are kept by name, so the bytes are opened only the first time that a name is played.
    if (!_durations.contains(name)) {
        _durations[name] = durationOf(encoded);
    }
    const auto playing = std::make_shared<Playing>();
    playing->name = name;
    playing->playback = playback;
    playing->volume = playback.volume;
    playing->start = _system.clock();
    // The offset is taken off once, not from each loop: 2000 ms with 3 loops and an offset of 500
    // end after 5500 ms. Zero loops count as one.
    playing->end = playing->start + _durations[name] * std::max(playback.loops, 1) - playback.offset;
    // The list and the caller share the channel, so a later stop() shows in playingNames().
    return _played.emplace_back(playing);
}

} // namespace rampiro::headless
