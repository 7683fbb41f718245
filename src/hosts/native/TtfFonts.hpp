#pragma once

#include "hosts/native/Sdl.hpp"
#include "platform/host/Graphics.hpp"

#include <SDL_ttf.h>

#include <array>

namespace rampiro::native {

/// The typeface, from the game's own files or else from the system's package. Letters are spaced as the
/// outlines say at every size, so a run is as wide on a dense screen as on a coarse one.
class TtfFonts : public Fonts {
public:
    /// Font sizes are rounded to this share of a pixel.
    static constexpr int SIZE_STEPS_PER_PIXEL = 8;

    struct Raster {
        Pixels pixels; ///< white; null when there is nothing to see
        int baseline = 0;
    };

    double advance(std::string_view text, const Font& font) override;

    /// The font's size is in pixels.
    Raster rasterise(const std::string& text, const Font& font);

private:
    struct Session {
        Session() { TTF_Init(); }
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session() { TTF_Quit(); }
    };

    using Face = Handle<TTF_Font, TTF_CloseFont>;
    using Family = std::array<Face, 4>;

    TTF_Font* faceOf(Family& family, const Font& font, int hinting);

    Session _session;
    std::array<std::string, 4> _files; ///< in memory, or every letter that is measured costs a seek
    Family _measuring;
    Family _drawing;
};

} // namespace rampiro::native
