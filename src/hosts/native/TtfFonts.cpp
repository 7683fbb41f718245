/*
 * Measures and rasterises text with SDL_ttf, using two sets of faces over the same font files in
 * memory. Measuring faces stay at one large size without hinting, and widths are scaled down from
 * it, so they are proportional to the font size. Drawing faces are hinted and resized for each
 * raster. Both sets are filled on demand, one face per style.
 */
#include "hosts/native/TtfFonts.hpp"

#include "hosts/native/File.hpp"
#include "hosts/native/GameFiles.hpp"

#include <fcntl.h>

#include <cmath>

namespace rampiro::native {

namespace {

/// Large enough that rounding to whole pixels does not show in a measurement.
constexpr int MEASURING_SIZE = 1024;
constexpr int POINTS_PER_INCH = 72;
constexpr std::array<const char*, 4> FILE_NAMES = {"RobotoCondensed-Regular.ttf", "RobotoCondensed-Bold.ttf",
                                                   "RobotoCondensed-Italic.ttf",
                                                   "RobotoCondensed-BoldItalic.ttf"};

// The game's own file wins over the packaged one. If neither exists, the game's own path is still
// the one that is tried.
std::string readFont(const char* name) {
    const std::filesystem::path packaged = std::filesystem::path(RAMPIRO_FONTS_DIR) / name;
    const std::string own = std::string("assets/fonts/") + name;
    return exists(gameFolder() / own) || !exists(packaged) ? readGameFile(own)
                                                           : File(packaged, O_RDONLY).readAll();
}

int inkWidth(TTF_Font* face, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
    return width;
}

} // namespace

double TtfFonts::advance(std::string_view text, const Font& font) {
    // The library measures ink. Between two bars, which are never kerned, that is the pen's travel.
    TTF_Font* face = faceOf(_measuring, font, TTF_HINTING_NONE);
    // Taking off the bars' own width leaves the text's, and exactly 0 for an empty text.
    const int width = inkWidth(face, "|" + std::string(text) + "|") - inkWidth(face, "||");
    return width * font.size / MEASURING_SIZE;
}

TtfFonts::Raster TtfFonts::rasterise(const std::string& text, const Font& font) {
    constexpr unsigned DOTS_PER_INCH = POINTS_PER_INCH / SIZE_STEPS_PER_PIXEL;
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    TTF_Font* face = faceOf(_drawing, font, TTF_HINTING_LIGHT_SUBPIXEL);
    // SDL_ttf takes whole points, so fractions of a pixel are had by a low resolution: 13.25
    // pixels are 106 points at 9 dots per inch, and 106 * 9 / 72 = 13.25.
    const auto points = static_cast<int>(std::lround(font.size * SIZE_STEPS_PER_PIXEL));
    if (TTF_SetFontSizeDPI(face, points, DOTS_PER_INCH, DOTS_PER_INCH) != 0) {
        return {};
    }
    return {Pixels(TTF_RenderUTF8_Blended(face, text.c_str(), WHITE)), TTF_FontAscent(face)};
}

TTF_Font* TtfFonts::faceOf(Family& family, const Font& font, int hinting) {
    // The index must match the order of the file names: bold adds 1, italic 2.
    const std::size_t style = (font.bold ? 1 : 0) + (font.italic ? 2 : 0);
    Face& face = family[style];
    if (!face) {
        std::string& file = _files[style];
        if (file.empty()) {
            file = readFont(FILE_NAMES[style]);
        }
        // The face goes on reading from this string, which must neither change nor go before it.
        // The class declares the files ahead of the faces, so they are destroyed after them.
        face.reset(TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1,
                                  MEASURING_SIZE));
        if (!face) {
            throw SdlError(std::string("cannot open the font ") + FILE_NAMES[style]);
        }
        TTF_SetFontHinting(face.get(), hinting);
    }
    return face.get();
}

} // namespace rampiro::native
