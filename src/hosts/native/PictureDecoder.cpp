/*
 * Finds the size of PNG, GIF, JPEG and WebP files from their headers and decodes them into 32-bit
 * SDL surfaces. statedSize() picks a parser by the first bytes, and pictureSize() turns down sizes
 * that are empty or too large. decodePicture() asks pictureSize() before any decoder runs, then
 * uses libwebp for RIFF files and SDL_image for the rest. Surfaces with alpha finally get colours
 * for their invisible pixels.
 */
#include "hosts/native/PictureDecoder.hpp"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace rampiro::native {

namespace {

constexpr double LONGEST_SIDE = 4096;
constexpr Uint32 ALPHA_MASK = 0xFF000000;

const std::uint8_t* bytesOf(std::string_view file) {
    return reinterpret_cast<const std::uint8_t*>(file.data());
}

/// Reads zeros past the end of the file.
unsigned bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    unsigned number = 0;
    for (std::size_t index = offset; index < offset + length; ++index) {
        // The bytes 01 02 give 1 * 256 + 2 = 258.
        number = number << 8U | (index < file.size() ? bytesOf(file)[index] : 0U);
    }
    return number;
}

Size sizeOf(unsigned width, unsigned height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

Size jpegSize(std::string_view file) {
    constexpr unsigned BASELINE_FRAME = 0xFFC0;
    constexpr unsigned PROGRESSIVE_FRAME = 0xFFC2;
    // Segments follow the two-byte start marker. A length counts itself but not its marker, hence
    // the 2 added: from offset 2, a length of 16 leads to 20. Past the end the marker reads as 0,
    // which ends the walk.
    for (std::size_t segment = 2; bigEndian(file, segment, 2) >= BASELINE_FRAME;
         segment += 2 + bigEndian(file, segment + 2, 2)) {
        if (bigEndian(file, segment, 2) <= PROGRESSIVE_FRAME) {
            // Marker, length and a precision byte take 5 bytes; then the height comes before the
            // width.
            return sizeOf(bigEndian(file, segment + 7, 2), bigEndian(file, segment + 5, 2));
        }
    }
    return {};
}

/// The decoder takes its room from the first frame, whatever the header says. So the way there is followed,
/// and anything irregular on it, which the decoder might read otherwise, is refused.
Size gifSize(std::string_view file) {
    constexpr std::size_t HEADER = 13;
    constexpr unsigned HAS_PALETTE = 0x80;
    constexpr unsigned PALETTE_BITS = 0x07;
    const auto byte = [file](std::size_t offset) { return bigEndian(file, offset, 1); };
    // GIF stores the low byte first: 40 01 in hexadecimal is 64 + 256 = 320.
    const auto word = [byte](std::size_t offset) { return byte(offset) | byte(offset + 1) << 8U; };

    const unsigned flags = byte(10);
    // A palette has 2 to the power of bits + 1 colours of three bytes, hence the 6. With 7 in the
    // bits that is 768 bytes, and the first block begins at 13 + 768 = 781.
    std::size_t block = HEADER + ((flags & HAS_PALETTE) != 0 ? 6U << (flags & PALETTE_BITS) : 0);
    // An extension whose first sub-block is empty stops the loop at its '!', so the check for a
    // frame fails and the file is refused.
    while (byte(block) == '!' && byte(block + 2) != 0) {
        block += 2;
        while (byte(block) != 0) {
            // Skips the length byte and as many bytes as it states. A length of 0 ends the
            // extension, as does the end of the file.
            block += 1 + byte(block);
        }
        ++block;
    }
    const bool frameFits = byte(block) == ',' && word(block + 5) <= word(6) && word(block + 7) <= word(8);
    return frameFits ? sizeOf(word(6), word(8)) : Size{};
}

Size statedSize(std::string_view file) {
    if (file.starts_with("\x89PNG")) {
        // The first chunk's data begins after 8 bytes of signature and 8 of chunk length and name,
        // so the width lies at 16 and the height at 20.
        return sizeOf(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    }
    if (file.starts_with("GIF8")) {
        return gifSize(file);
    }
    if (file.starts_with("\xFF\xD8")) {
        return jpegSize(file);
    }
    int width = 0;
    int height = 0;
    const bool isWebp = file.starts_with("RIFF") && WebPGetInfo(bytesOf(file), file.size(), &width, &height);
    return isWebp ? sizeOf(width, height) : Size{};
}

Pixels decodeWebp(std::string_view file, double scale) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    if (WebPGetFeatures(bytesOf(file), file.size(), &config.input) != VP8_STATUS_OK) {
        return nullptr;
    }
    // At least one pixel must be left: 10 pixels at a scale of 0.01 would round to 0.
    const int width = std::max(1, static_cast<int>(std::lround(config.input.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(config.input.height * scale)));
    // A format without alpha has an Amask of 0, by which decodePicture() knows to skip
    // spreadEdgeColors().
    const Uint32 format = config.input.has_alpha != 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    Pixels pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!pixels) {
        return nullptr;
    }
    config.options.use_scaling = width != config.input.width || height != config.input.height ? 1 : 0;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.options.use_threads = 1;
    // SDL names the order within a 32-bit number, libwebp the order in memory. On a little-endian
    // machine ARGB lies there as B, G, R, A.
    config.output.colorspace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_BGRA : MODE_ARGB;
    // libwebp writes straight into the surface, which keeps ownership of the memory.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {static_cast<std::uint8_t*>(pixels->pixels), pixels->pitch,
                            static_cast<std::size_t>(pixels->pitch) * height};
    return WebPDecode(bytesOf(file), file.size(), &config) == VP8_STATUS_OK ? std::move(pixels) : nullptr;
}

Pixels decodeOtherFormat(std::string_view file) {
    // The final 1 has SDL_image close the stream, also when loading fails.
    const Pixels pixels(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    return Pixels(pixels ? SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

/// Smoothing mixes in the colour of invisible pixels, which a decoder leaves black. Giving each the colour of
/// its most solid neighbour keeps dark fringes off the edges.
void spreadEdgeColors(SDL_Surface& picture) {
    const auto row = [&](int y) {
        // Steps by width in whole pixels, so the surface must have four bytes a pixel and no
        // padding between rows.
        return std::span(static_cast<Uint32*>(picture.pixels) + std::ptrdiff_t{y} * picture.w, picture.w);
    };
    for (int y = 0; y < picture.h; ++y) {
        // At a border the pixel's own row or column stands in for the missing one.
        const auto above = row(std::max(y - 1, 0));
        const auto here = row(y);
        const auto below = row(std::min(y + 1, picture.h - 1));
        for (int x = 0; x < picture.w; ++x) {
            if ((here[x] & ALPHA_MASK) == 0) {
                const int left = std::max(x - 1, 0);
                const int right = std::min(x + 1, picture.w - 1);
                // Alpha is the top byte, so the greatest number has the most alpha. Between
                // 0x80FF0000 and 0x40FFFFFF the first wins, and the mask makes it 0x00FF0000,
                // still invisible. Pixels filled earlier have alpha 0 and so lose to any visible
                // neighbour.
                here[x] = ~ALPHA_MASK & std::max({above[left], above[x], above[right], here[left],
                                                  here[right], below[left], below[x], below[right]});
            }
        }
    }
}

} // namespace

std::optional<Size> pictureSize(std::string_view file) {
    const Size size = statedSize(file);
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // 4096 by 1 is accepted; 4097 by 1 and 0 by 10 are not.
    return shorter > 0 && longer <= LONGEST_SIDE ? std::optional(size) : std::nullopt;
}

// Only WebP files can count as opaque, since libwebp reads no other format.
bool isOpaque(std::string_view file) {
    WebPBitstreamFeatures features;
    return WebPGetFeatures(bytesOf(file), file.size(), &features) == VP8_STATUS_OK && features.has_alpha == 0;
}

Pixels decodePicture(std::string_view file, double scale) {
    if (!pictureSize(file)) {
        return nullptr;
    }
    // The scale applies to WebP alone; other formats come out in full size.
    Pixels pixels = file.starts_with("RIFF") ? decodeWebp(file, scale) : decodeOtherFormat(file);
    if (pixels && pixels->format->Amask != 0) {
        spreadEdgeColors(*pixels);
    }
    return pixels;
}

} // namespace rampiro::native
