#pragma once

#include "platform/host/Graphics.hpp"

namespace rampiro::native {

/// Only the bytes of a file. Its pixels belong to the surface that draws it, so it can outlive any host.
struct EncodedPicture : Picture {
    SharedBytes file;
    std::optional<Size> size; ///< in pixels; none when the file is no picture
    bool opaque = false;
};

class EncodedPictures : public Pictures {
public:
    std::unique_ptr<Picture> open(SharedBytes encoded) override;
    void measure(SharedBytes encoded, std::function<void(std::optional<Size>)> answer) override;
};

} // namespace rampiro::native
