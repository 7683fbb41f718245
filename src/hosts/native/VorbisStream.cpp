/*
 * Decodes Ogg Vorbis from memory with vorbisfile, which fetches its input through the three static
 * callbacks. They treat the encoded bytes as a file, with a position that the stream keeps.
 * Decoded sound leaves as stereo pairs.
 */
#include "hosts/native/VorbisStream.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace rampiro::native {

namespace {

constexpr int WHOLE_FILE = -1;
constexpr double MILLISECONDS_PER_SECOND = 1000;

} // namespace

VorbisStream::VorbisStream(SharedBytes encoded)
    : _encoded(std::move(encoded)), _file(std::make_unique<OggVorbis_File>()) {
    // The library keeps this object's address, so the stream must not move. There is no close
    // callback, as the bytes belong to the stream.
    if (ov_open_callbacks(this, _file.get(), nullptr, 0, {readBytes, seekBytes, nullptr, tellBytes}) != 0) {
        // A failed open leaves nothing to clear; the null pointer tells the other methods so.
        _file.reset();
    }
}

VorbisStream::~VorbisStream() {
    if (_file) {
        ov_clear(_file.get());
    }
}

double VorbisStream::milliseconds() {
    return _file ? ov_time_total(_file.get(), WHOLE_FILE) * MILLISECONDS_PER_SECOND : 0;
}

void VorbisStream::seek(double milliseconds) {
    if (_file) {
        const auto rate = static_cast<double>(ov_info(_file.get(), WHOLE_FILE)->rate);
        // At 44100 samples a second, 1500 milliseconds are sample 66150.
        const ogg_int64_t sample = std::llround(milliseconds * rate / MILLISECONDS_PER_SECOND);
        ov_pcm_seek(_file.get(), std::clamp<ogg_int64_t>(sample, 0, ov_pcm_total(_file.get(), WHOLE_FILE)));
    }
}

std::size_t VorbisStream::read(std::span<StereoSample> samples) {
    float** channels = nullptr;
    // The library may give fewer samples than asked for, so a short read is not yet the end.
    // Errors come back negative and are reported as 0.
    const long count =
        _file ? ov_read_float(_file.get(), &channels, static_cast<int>(samples.size()), nullptr) : 0;
    if (count <= 0) {
        return 0;
    }
    // A mono sound has no second channel to point at; channels past the second are ignored.
    const float* right = channels[ov_info(_file.get(), WHOLE_FILE)->channels > 1 ? 1 : 0];
    for (long index = 0; index < count; ++index) {
        samples[index] = {channels[0][index], right[index]};
    }
    return count;
}

std::size_t VorbisStream::readBytes(void* target, std::size_t size, std::size_t count, void* stream) {
    auto& self = *static_cast<VorbisStream*>(stream);
    // The copy stops at the last byte but throws if it starts beyond it, so the position must
    // never exceed the size.
    const std::size_t copied =
        self._encoded.bytes.copy(static_cast<char*>(target), size * count, self._position);
    self._position += copied;
    return copied / size;
}

int VorbisStream::seekBytes(void* stream, std::int64_t offset, int whence) {
    auto& self = *static_cast<VorbisStream*>(stream);
    const std::size_t size = self._encoded.bytes.size();
    const std::size_t origin = whence == SEEK_END ? size : whence == SEEK_CUR ? self._position : 0;
    // A negative offset wraps round in the unsigned sum and comes out right: 20 back from an end
    // at 100 is 80.
    self._position = std::min(origin + offset, size);
    return 0;
}

long VorbisStream::tellBytes(void* stream) {
    return static_cast<long>(static_cast<VorbisStream*>(stream)->_position);
}

} // namespace rampiro::native
