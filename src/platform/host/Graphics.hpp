#pragma once

#include "platform/geom/Color.hpp"
#include "platform/geom/Matrix.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rampiro {

/// Bytes, and whatever keeps them in memory.
struct SharedBytes {
    std::shared_ptr<const void> owner;
    std::string_view bytes;
};

/// A host's hold on an encoded picture. The game keeps some in static storage, so one may be destroyed after
/// its host.
class Picture {
public:
    virtual ~Picture() = default;
};

class Pictures {
public:
    virtual ~Pictures() = default;

    /// Must be quick: decoding can wait for the first drawing. A picture that cannot be decoded draws
    /// nothing.
    virtual std::unique_ptr<Picture> open(SharedBytes encoded) = 0;

    /// Answers, now or later, the size in pixels of a picture from outside, or none when it cannot be used.
    virtual void measure(SharedBytes encoded, std::function<void(std::optional<Size>)> answer) = 0;
};

/// The game's one typeface. The size is the em, in stage units.
struct Font {
    double size = 16;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

class Fonts {
public:
    /// Roboto Condensed's own, as shares of the size. Fixing them here keeps lines alike on every host.
    static constexpr double ASCENT = 0.928;
    static constexpr double DESCENT = 0.244;

    virtual ~Fonts() = default;

    /// How far a run of UTF-8 moves the pen, in stage units, whatever the screen's density.
    virtual double advance(std::string_view text, const Font& font) = 0;
};

/// How something is put on the stage.
struct Paint {
    Matrix matrix; ///< from the object's coordinates to the stage's
    double alpha = 1;
    std::optional<Rectangle> clip; ///< in the stage's coordinates
};

/// Where a frame is drawn, back to front, over black. The host maps stage units to its pixels.
class Surface {
public:
    virtual ~Surface() = default;

    /// Stretches `part` of a picture, given in shares of its whole size, over `place`, smoothly.
    virtual void drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                             const Paint& paint) = 0;
    virtual void fillRectangle(const Rectangle& place, Color color, const Paint& paint) = 0;

    /// One run of UTF-8 without line breaks, from the left end of its baseline.
    virtual void drawText(std::string_view text, const Font& font, Color color, Point origin,
                          const Paint& paint) = 0;
};

} // namespace rampiro
