/*
 * Paints a stage through SDL, one frame at a time. The render method sets the stage's area and its
 * scale to pixels, on which the three drawing methods rely, and passes this surface to the culler.
 * Each drawing method first has prepare set the clip and say whether anything would show. Pictures
 * and texts then take a texture of fitting size from a cache, making it if need be, and copy lays
 * it down. The caches are trimmed after the drawing, so a rendition in use stays put during the
 * frame.
 */
#include "hosts/native/SdlSurface.hpp"

#include "hosts/native/CoverCuller.hpp"
#include "hosts/native/PictureDecoder.hpp"

namespace rampiro::native {

namespace {

// The budgets bound only what the current frame did not use; what it did use is kept, however
// large.
constexpr std::size_t SPARE_PICTURE_BYTES = 16 << 20;
constexpr std::size_t SPARE_TEXT_BYTES = 1 << 20;

/// A picture with more pixels than this is decoded at the very size at which it shows, not at the next
/// halving.
constexpr double BIG_PICTURE_PIXELS = 1 << 20;
// The coarsest rendition is thus 1/32 of the file's size, however small the picture shows.
constexpr int MOST_HALVINGS = 5;

/// A rendition is stretched by this much before a finer one is made.
constexpr double TOLERATED_STRETCH = 1.02;

/// A big picture that keeps growing is decoded again in steps of at least this much.
constexpr double GROWTH_STEP = 1.25;

constexpr double LARGEST_FONT_PIXELS = 512;
constexpr double LONGEST_RUN_PIXELS = 8192;

// The length that a step of one unit along x has after the matrix, turned or not: a = 3 and b = 4
// give 5.
double scaleAcross(const Matrix& matrix) {
    return std::hypot(matrix.a, matrix.b);
}

double scaleDown(const Matrix& matrix) {
    return std::hypot(matrix.c, matrix.d);
}

// Mirrored and half-turned matrices count as upright too, as they keep edges level; a quarter turn
// does not.
bool isUpright(const Matrix& matrix) {
    constexpr double NEGLIGIBLE = 1e-9;
    return std::abs(matrix.b) < NEGLIGIBLE && std::abs(matrix.c) < NEGLIGIBLE;
}

int toPixel(double coordinate) {
    // The nudge settles a tie the same way for two neighbours, whatever rounding went before.
    constexpr double NUDGE = 1e-6;
    constexpr double FAR = 1 << 24;
    // Converting a double beyond the range of int is undefined, hence the limits. They also leave
    // room for the difference of two edges.
    return static_cast<int>(roundHalfUp(std::fmax(-FAR, std::fmin(coordinate + NUDGE, FAR))));
}

/// Neighbours share an edge exactly.
SDL_Rect snapEdges(const Rectangle& area) {
    const int left = toPixel(area.x);
    const int top = toPixel(area.y);
    return {left, top, toPixel(area.right()) - left, toPixel(area.bottom()) - top};
}

/// The size stays the same wherever the area moves.
SDL_Rect snapCorner(const Rectangle& area) {
    // A width of 10.4 is 10 pixels at any x. Snapped by its edges it would be 10 at x = 0, but 11
    // at x = 0.3, where the edges round to 0 and 11.
    return {toPixel(area.x), toPixel(area.y), toPixel(area.width), toPixel(area.height)};
}

// Rounding can leave a thin area with no width or height, and it would vanish; a hairline stays
// visible this way.
SDL_Rect atLeastOnePixel(const SDL_Rect& area) {
    return {area.x, area.y, std::max(area.w, 1), std::max(area.h, 1)};
}

bool fillsOutput(SDL_Renderer& renderer, const SDL_Rect& area) {
    SDL_Rect output{};
    SDL_GetRendererOutputSize(&renderer, &output.w, &output.h);
    return SDL_RectEquals(&area, &output) == SDL_TRUE;
}

// The casts keep the lowest eight bits, so 0xFF8000 gives 255, 128 and 0. An alpha of 0.5 becomes
// 128.
SDL_Color toSdl(Color color, double alpha) {
    return {static_cast<Uint8>(color >> 16U), static_cast<Uint8>(color >> 8U), static_cast<Uint8>(color),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * SDL_ALPHA_OPAQUE))};
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

SdlSurface::SdlSurface(SDL_Renderer& renderer, TtfFonts& fonts)
    : _renderer(&renderer), _fonts(fonts), _pictures(SPARE_PICTURE_BYTES), _texts(SPARE_TEXT_BYTES) {}

void SdlSurface::render(Stage& stage, const SDL_Rect& area) {
    _stageArea = {0, 0, stage.stageWidth(), stage.stageHeight()};
    _stageToPixels = {.a = area.w / stage.stageWidth(), .d = area.h / stage.stageHeight()};
    SDL_RenderSetClipRect(_renderer, nullptr);
    CoverCuller culler(stage);
    // Clearing can be skipped only if the culler reports the stage covered and no border is left
    // around the area.
    if (!culler.isCovered() || !fillsOutput(*_renderer, area)) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer);
    }
    // The viewport moves the origin to the area's corner, which is why the matrix to pixels holds
    // a scale and no offset.
    SDL_RenderSetViewport(_renderer, &area);
    culler.render(*this);
    SDL_RenderSetViewport(_renderer, nullptr);
    _pictures.endFrame();
    _texts.endFrame();
}

// Both caches start empty again, so whatever is drawn next is decoded or rasterised anew.
void SdlSurface::dropTextures() {
    _pictures.clear();
    _texts.clear();
}

void SdlSurface::drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                             const Paint& paint) {
    // Unchecked: a picture of any other class must not reach this surface.
    const auto& encoded = static_cast<const EncodedPicture&>(picture);
    if (!encoded.size || part.isEmpty() || !prepare(place, paint)) {
        return;
    }
    const Matrix toPixels = paint.matrix.then(_stageToPixels);
    // Screen pixels to a pixel of the file. A whole picture 400 wide, placed 100 wide on a stage
    // shown at double size, gives 100 * 2 / 400 = 0.5. The larger of the two directions decides,
    // so neither lacks detail, and beyond 1 the file has no more to give.
    const double across = place.width * scaleAcross(toPixels) / (part.width * encoded.size->width);
    const double down = place.height * scaleDown(toPixels) / (part.height * encoded.size->height);
    const Rendition& rendition = renditionOf(encoded, std::fmin(1, std::max(across, down)));
    if (rendition.texture) {
        // The part is given in fractions of the picture, so it fits a rendition of any size.
        const SDL_Rect source = snapEdges({part.x * rendition.width, part.y * rendition.height,
                                           part.width * rendition.width, part.height * rendition.height});
        copy(rendition, atLeastOnePixel(source), place, toPixels, paint.alpha);
    }
}

void SdlSurface::fillRectangle(const Rectangle& place, Color color, const Paint& paint) {
    if (!prepare(place, paint)) {
        return;
    }
    const Matrix toPixels = paint.matrix.then(_stageToPixels);
    const SDL_Color ink = toSdl(color, paint.alpha);
    SDL_SetRenderDrawBlendMode(_renderer,
                               ink.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (isUpright(toPixels)) {
        const SDL_Rect area = atLeastOnePixel(snapEdges(toPixels.transformBounds(place)));
        SDL_SetRenderDrawColor(_renderer, ink.r, ink.g, ink.b, ink.a);
        SDL_RenderFillRect(_renderer, &area);
        return;
    }
    // A turned rectangle goes out as two triangles that share the diagonal from corner 0 to corner
    // 2.
    const auto corner = [&](double x, double y) {
        return SDL_Vertex{toSdl(toPixels.transformPoint({x, y})), ink, {}};
    };
    const std::array corners{corner(place.x, place.y), corner(place.right(), place.y),
                             corner(place.right(), place.bottom()), corner(place.x, place.bottom())};
    constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, corners.data(), corners.size(), TRIANGLES.data(),
                       TRIANGLES.size());
}

void SdlSurface::drawText(std::string_view text, const Font& font, Color color, Point origin,
                          const Paint& paint) {
    // No letter is wider than two ems, nor strays further than that from its baseline.
    const double reach = 2 * font.size;
    // The text's length in bytes is never less than its number of letters, so the box errs on the
    // large side. At size 10, three bytes reach from 20 before the origin to 60 after it.
    const Rectangle generous{origin.x - reach, origin.y - reach, reach * static_cast<double>(text.size() + 1),
                             2 * reach};
    if (!prepare(generous, paint)) {
        return;
    }
    const Matrix toPixels = paint.matrix.then(_stageToPixels);
    const double wanted = font.size * scaleDown(toPixels);
    // Sizes go in eighths of a pixel, so that a slowly growing text does not need a new raster for
    // each tiny change: 13.3 becomes 106 steps, or 13.25.
    const double steps = std::round(std::fmin(wanted, LARGEST_FONT_PIXELS) * TtfFonts::SIZE_STEPS_PER_PIXEL);
    const Rendition& rendition =
        renditionOf(text, {steps / TtfFonts::SIZE_STEPS_PER_PIXEL, font.bold, font.italic});
    if (!rendition.texture) {
        return;
    }
    // Only what is too large for a texture, or squeezed, is stretched: all else goes pixel for pixel.
    constexpr double UNNOTICED_SQUEEZE = 0.01;
    // Stage units to a pixel of the raster. It uses the size before rounding to eighths, so the
    // scale to pixels cancels out and the raster keeps its own size. Size 20 on a doubled stage
    // gives 20 / 40 = 0.5.
    const double down = font.size / std::fmin(wanted, LARGEST_FONT_PIXELS);
    const double squeeze = scaleAcross(toPixels) / scaleDown(toPixels);
    const double across = std::abs(squeeze - 1) < UNNOTICED_SQUEEZE ? down / squeeze : down;
    const Rectangle place{origin.x, origin.y - rendition.baseline * down, rendition.width * across,
                          rendition.height * down};
    // The raster is white, so multiplying by the ink gives the text's colour, and one raster
    // serves all colours.
    const SDL_Color ink = toSdl(color, 1);
    SDL_SetTextureColorMod(rendition.texture.get(), ink.r, ink.g, ink.b);
    copy(rendition, {0, 0, rendition.width, rendition.height}, place, toPixels, paint.alpha);
}

const Rendition& SdlSurface::renditionOf(const EncodedPicture& picture, double scale) {
    const bool big = picture.size->width * picture.size->height > BIG_PICTURE_PIXELS;
    int halvings = 0;
    // Halves while the coarser rendition would still do within the tolerated stretch. For a scale
    // of 0.5, 0.51 suffices and 0.255 does not, so it is halved once; 0.52 needs the full size.
    while (halvings < MOST_HALVINGS && std::ldexp(TOLERATED_STRETCH, -(halvings + 1)) >= scale) {
        ++halvings;
    }
    Rendition& rendition = _pictures.use({picture.file.bytes.data(), halvings});
    // A new entry has scale 0 and so always comes in here. A big picture first shown at 0.3 is
    // decoded at 0.3; on reaching 0.32 it exceeds 0.306 and is decoded at 0.375, which spares
    // decoding it in each frame of a zoom.
    if (rendition.scale * TOLERATED_STRETCH < scale) {
        const double finest = std::ldexp(1, -halvings);
        const double finer = big ? std::min(std::max(rendition.scale * GROWTH_STEP, scale), finest) : finest;
        // Freed first, so that the old and the new texture are not held together.
        rendition.texture.reset();
        rendition = upload(decodePicture(picture.file.bytes, finer));
        // Set even if decoding failed, so the failure is not repeated each frame. It has to follow
        // the upload, whose result overwrites the whole rendition.
        rendition.scale = finer;
        // Holding the file keeps its address from being reused by another file, which would then
        // find this picture under its key.
        rendition.source = picture.file.owner;
    }
    return rendition;
}

const Rendition& SdlSurface::renditionOf(std::string_view text, const Font& pixelFont) {
    const TextKey key{text, pixelFont.size, pixelFont.bold, pixelFont.italic};
    Rendition& rendition = _texts.use(key);
    // Scale only marks a text as tried. Runs under one pixel in size or beyond the longest width
    // stay without a texture and are not measured again while cached.
    if (rendition.scale == 0) {
        if (pixelFont.size >= 1 && _fonts.advance(text, pixelFont) <= LONGEST_RUN_PIXELS) {
            const TtfFonts::Raster raster = _fonts.rasterise(std::get<std::string>(key), pixelFont);
            rendition = upload(raster.pixels);
            rendition.baseline = raster.baseline;
        }
        rendition.scale = 1;
    }
    return rendition;
}

Rendition SdlSurface::upload(const Pixels& pixels) {
    Texture texture(pixels ? SDL_CreateTextureFromSurface(_renderer, pixels.get()) : nullptr);
    if (!texture) {
        return {};
    }
    return {std::move(texture), pixels->w, pixels->h, pixels->format->Amask == 0};
}

/// Sets the clip. False when nothing of the place would show.
bool SdlSurface::prepare(const Rectangle& place, const Paint& paint) {
    const Rectangle bounds = paint.matrix.transformBounds(place);
    // Written so that an alpha that is not a number is refused as well.
    if (!(paint.alpha > 0) || bounds.isEmpty() || !bounds.intersects(_stageArea)) {
        return false;
    }
    if (!paint.clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return true;
    }
    const SDL_Rect clip = snapEdges(_stageToPixels.transformBounds(*paint.clip));
    SDL_RenderSetClipRect(_renderer, &clip);
    // A clip that is not empty on the stage can still round to no pixels.
    return clip.w > 0 && clip.h > 0 && bounds.intersects(*paint.clip);
}

void SdlSurface::copy(const Rendition& rendition, const SDL_Rect& source, const Rectangle& place,
                      const Matrix& toPixels, double alpha) {
    SDL_Texture* texture = rendition.texture.get();
    // A cached texture keeps its settings from one use to the next, so alpha, blending and scale
    // mode are set for each copy.
    SDL_SetTextureAlphaMod(texture, toSdl(0, alpha).a);
    SDL_SetTextureBlendMode(texture,
                            rendition.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (isUpright(toPixels)) {
        const Rectangle bounds = toPixels.transformBounds(place);
        const bool whole = source.w == rendition.width && source.h == rendition.height;
        // A whole rendition keeps its size while it moves, so text does not wobble; parts are
        // snapped by their edges, so tiles meet without seams.
        const SDL_Rect target = whole ? snapCorner(bounds) : snapEdges(bounds);
        const bool pixelForPixel = target.w == source.w && target.h == source.h;
        // The bounds have lost the signs of the matrix, so mirroring has to be passed on as a
        // flip.
        const int flip =
            (toPixels.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toPixels.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureScaleMode(texture, pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopyEx(_renderer, texture, &source, &target, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // SDL turns a texture about the middle of its target. The target is therefore laid out
    // unturned, at its final size, around the point where the centre ends up.
    const Point size{place.width * scaleAcross(toPixels), place.height * scaleDown(toPixels)};
    const Point centre = toPixels.transformPoint({place.x + place.width / 2, place.y + place.height / 2});
    const SDL_FPoint corner = toSdl(centre - Point{size.x / 2, size.y / 2});
    const SDL_FRect target{corner.x, corner.y, toSdl(size).x, toSdl(size).y};
    // A negative determinant means mirrored: a = d = 0 with b = c = 1 is, while a quarter turn
    // with b = 1 and c = -1 is not.
    const bool mirrored = toPixels.a * toPixels.d < toPixels.b * toPixels.c;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopyExF(_renderer, texture, &source, &target, toDegrees(toPixels.rotationRadians()), nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

} // namespace rampiro::native
