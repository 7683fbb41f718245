/*
 * Holds pictures in Cairo image surfaces and converts them to and from WebP and to PNG. Cairo
 * keeps colour multiplied by alpha while WebP keeps it straight, so reading multiplies after
 * decoding, and writing works on a divided copy, into which colour is bled under transparent edges
 * before encoding. Canvases and direct pixel access share the one surface, so pending Cairo work
 * is flushed before its memory is handed out.
 */
#include "baker/media/Image.hpp"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

namespace rampiro::baker {

namespace {

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are taken as B, G, R, A");

constexpr int PIXEL_SIZE = 4;
constexpr unsigned ALPHA_SHIFT = 24;
constexpr std::uint32_t FULL = 0xFF;
constexpr std::uint32_t COLOR_BITS = 0xFFFFFF;
constexpr float LOSSLESS_EFFORT = 40;

// Applies `change` to blue, green and red and keeps alpha. Opaque pixels return early because both
// conversions leave them as they are; at alpha 0 the loop is skipped, which gives black and spares
// `unmultiplied` a division by zero.
template <typename Change>
std::uint32_t changeColor(std::uint32_t pixel, Change change) {
    const std::uint32_t alpha = pixel >> ALPHA_SHIFT;
    if (alpha == FULL) {
        return pixel;
    }
    std::uint32_t changed = alpha << ALPHA_SHIFT;
    for (unsigned shift = 0; alpha > 0 && shift < ALPHA_SHIFT; shift += 8) {
        // A level above its alpha would divide to more than 255 and spill into the next channel:
        // 200 at alpha 100 gives 510, cut to 255.
        changed |= std::min(FULL, change(pixel >> shift & FULL, alpha)) << shift;
    }
    return changed;
}

std::uint32_t multiplied(std::uint32_t pixel) {
    // Half the divisor is added to round to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    // `unmultiplied` brings that back to 199, so a round trip can lose a step.
    return changeColor(pixel, [](auto level, auto alpha) { return (level * alpha + FULL / 2) / FULL; });
}

std::uint32_t unmultiplied(std::uint32_t pixel) {
    return changeColor(pixel, [](auto level, auto alpha) { return (level * FULL + alpha / 2) / alpha; });
}

/// Smooth scaling mixes in the colour of transparent neighbours: left black, they would draw a dark fringe.
void bleedIntoTransparency(std::vector<std::uint32_t>& pixels, std::ptrdiff_t width) {
    const std::ptrdiff_t count = std::ssize(pixels);
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        if (pixels[index] >> ALPHA_SHIFT != 0) {
            continue;
        }
        std::uint32_t mostOpaque = 0;
        for (const std::ptrdiff_t other : {index - 1, index + 1, index - width, index + width}) {
            if (other >= 0 && other < count && pixels[other] >> ALPHA_SHIFT != 0) {
                // Alpha is the top byte, so the largest word is the neighbour with the highest
                // alpha.
                mostOpaque = std::max(mostOpaque, pixels[other]);
            }
        }
        // Alpha stays 0, so a filled pixel never serves as a source for later ones and the colour
        // spreads just one pixel.
        pixels[index] = mostOpaque & COLOR_BITS;
    }
}

WebPConfig webpSettings(int quality) {
    WebPConfig settings;
    WebPConfigInit(&settings);
    settings.lossless = quality >= Image::LOSSLESS;
    // For lossless output libwebp reads quality as effort, not as fidelity.
    settings.quality = settings.lossless ? LOSSLESS_EFFORT : static_cast<float>(quality);
    settings.use_sharp_yuv = 1;
    // Without this libwebp may replace the colour of fully transparent pixels, and the bleeding
    // would be lost.
    settings.exact = 1;
    return settings;
}

} // namespace

Image::Image(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (width <= 0 || height <= 0 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
}

Image Image::fromWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) {
        throw std::runtime_error("not a WebP picture");
    }
    Image image(width, height);
    const std::span pixels = image.pixels();
    // Decoding goes straight into the surface: at four bytes a pixel Cairo's rows have no padding,
    // so the stride is the plain row size.
    if (!WebPDecodeBGRAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(pixels.data()),
                            pixels.size_bytes(), width * PIXEL_SIZE)) {
        throw std::runtime_error("a damaged WebP picture");
    }
    std::ranges::transform(pixels, pixels.begin(), multiplied);
    return image;
}

std::span<std::uint32_t> Image::pixels() {
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * height()};
}

std::span<const std::uint32_t> Image::pixels() const {
    cairo_surface_flush(surface());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * height()};
}

Canvas Image::canvas(double scale) {
    Canvas canvas(surface());
    cairo_scale(canvas, scale, scale);
    return canvas;
}

void Image::draw(cairo_t* canvas, double x, double y, double width, double height) const {
    const SavedState saved(canvas);
    cairo_translate(canvas, x, y);
    // One unit becomes one pixel of this image, so the rectangle below is given in image pixels:
    // 200 pixels drawn 50 wide scale by 0.25.
    cairo_scale(canvas, width / this->width(), height / this->height());
    cairo_set_source_surface(canvas, surface(), 0, 0);
    // Beyond the edge the border pixels repeat; otherwise scaling would blend transparency into
    // the rim.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas, 0, 0, this->width(), this->height());
    cairo_fill(canvas);
}

Image Image::resized(int width, int height) const {
    Image copy(width, height);
    draw(copy.canvas(), 0, 0, width, height);
    return copy;
}

std::string Image::toWebp(int quality) const {
    std::vector<std::uint32_t> straight(pixels().size());
    std::ranges::transform(pixels(), straight.begin(), unmultiplied);
    bleedIntoTransparency(straight, width());

    std::string bytes;
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Frees what the encoder allocates inside the picture, also when the code below throws; the
    // pixels stay with `straight`.
    const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> closer(&picture, WebPPictureFree);
    picture.use_argb = 1;
    picture.width = width();
    picture.height = height();
    picture.argb = straight.data();
    picture.argb_stride = width();
    picture.custom_ptr = &bytes;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    if (const WebPConfig settings = webpSettings(quality); !WebPEncode(&settings, &picture)) {
        throw std::runtime_error("WebP encoding failed with code " + std::to_string(picture.error_code));
    }
    return bytes;
}

std::string Image::toPng() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

} // namespace rampiro::baker
