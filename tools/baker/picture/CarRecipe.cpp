#include "baker/picture/CarRecipe.hpp"

#include "baker/media/Svg.hpp"

#include <numbers>

namespace rampiro::baker {

namespace {

constexpr std::string_view PREFIX = "Car";
constexpr int SKIN_WIDTH = 22;
constexpr int SKIN_LENGTH = 44;

/// Drawn large and then reduced, shapes that share an edge leave no seam between them.
constexpr int OVERSAMPLING = 4;

Image renderSkin(const Path& file) {
    const Svg drawing(file, ".large-only { display: none }");
    constexpr int DENSITY = PIXEL_DENSITY * OVERSAMPLING;
    Image image(SKIN_WIDTH * DENSITY, SKIN_LENGTH * DENSITY);
    const Canvas canvas = image.canvas(DENSITY);
    cairo_translate(canvas, 0, SKIN_LENGTH);
    cairo_rotate(canvas, -std::numbers::pi / 2);
    cairo_scale(canvas, SKIN_LENGTH / drawing.width(), SKIN_WIDTH / drawing.height());
    drawing.draw(canvas);
    return image.resized(SKIN_WIDTH * PIXEL_DENSITY, SKIN_LENGTH * PIXEL_DENSITY);
}

BakedAssets bakeCar(const Path& file) {
    const std::string id = file.stem().string().substr(PREFIX.size());
    return {BakedAsset::picture("CarLarge" + id, Svg(file).render(), Image::LOSSLESS),
            BakedAsset::picture("CarSkin" + id, renderSkin(file), Image::LOSSLESS)};
}

} // namespace

std::vector<Job> carJobs(const Path& assets) {
    std::vector<Job> jobs;
    for (const Path& file : listFiles(assets / "art/cars", ".svg")) {
        if (file.stem().string().starts_with(PREFIX)) {
            jobs.push_back({file.lexically_relative(assets).string(), "picture", Svg::sources(file),
                            [=] { return bakeCar(file); }});
        }
    }
    return jobs;
}

} // namespace rampiro::baker
