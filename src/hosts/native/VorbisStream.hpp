#pragma once

#include "platform/host/Graphics.hpp"

#include <span>

struct OggVorbis_File;

namespace rampiro::native {

/// The two sides of a sound at one instant; full scale is 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// An Ogg Vorbis file in memory, decoded as it is read. One that is not open reads as empty.
class VorbisStream {
public:
    explicit VorbisStream(SharedBytes encoded);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    bool isOpen() const { return _file != nullptr; }
    double milliseconds();

    /// To the sample. A moment past the end is the end.
    void seek(double milliseconds);

    /// Fills the front of `samples` and says how much of it; 0 at the end. Mono goes to both sides.
    std::size_t read(std::span<StereoSample> samples);

private:
    static std::size_t readBytes(void* target, std::size_t size, std::size_t count, void* stream);
    static int seekBytes(void* stream, std::int64_t offset, int whence);
    static long tellBytes(void* stream);

    SharedBytes _encoded;
    std::size_t _position = 0;
    std::unique_ptr<OggVorbis_File> _file;
};

} // namespace rampiro::native
