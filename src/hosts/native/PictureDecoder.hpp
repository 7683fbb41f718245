#pragma once

#include "hosts/native/Sdl.hpp"
#include "platform/geom/Point.hpp"

#include <optional>
#include <string_view>

namespace rampiro::native {

/// The size in pixels that the head of a WebP, PNG, JPEG or GIF file states. None for any other file, and for
/// a picture so large that decoding it could exhaust the memory.
std::optional<Size> pictureSize(std::string_view file);

/// True only for a WebP whose head says that it has no alpha channel.
bool isOpaque(std::string_view file);

/// A WebP comes out shrunk by `scale` without ever being held at its full size; other formats come out whole.
/// An opaque picture has no alpha channel. Null when the file cannot be decoded.
Pixels decodePicture(std::string_view file, double scale);

} // namespace rampiro::native
