#include "baker/picture/CarRecipe.hpp"

#include "baker/media/Svg.hpp"

#include <numbers>

namespace rampiro::baker {

namespace {

constexpr std::string_view PREFIX = "Car";
constexpr int LARGE_QUALITY = 86;
constexpr int SKIN_WIDTH = 22;
constexpr int SKIN_LENGTH = 44;

/// A lone player sees the car at twice the size of its drawing.
constexpr int LARGE_ZOOM = 2;

/// At racing size a car must stand out from the dark road, so its paint is shaded less.
constexpr std::string_view SKIN_STYLE = ".large-only { display: none } .body-shade { opacity: 0.35 }";

/// The car is drawn large and then turned and reduced as pixels, since librsvg's filters do not turn well.
Image renderSkin(const Path& file) {
    const Image large = Svg(file, SKIN_STYLE).render();
    Image skin(SKIN_WIDTH * PIXEL_DENSITY, SKIN_LENGTH * PIXEL_DENSITY);
    const Canvas canvas = skin.canvas(PIXEL_DENSITY);
    cairo_translate(canvas, 0, SKIN_LENGTH);
    cairo_rotate(canvas, -std::numbers::pi / 2);
    large.draw(canvas, 0, 0, SKIN_LENGTH, SKIN_WIDTH);
    return skin;
}

BakedAssets bakeCar(const Path& file) {
    const std::string id = file.stem().string().substr(PREFIX.size());
    return {BakedAsset::picture("CarLarge" + id, Svg(file).render(LARGE_ZOOM * PIXEL_DENSITY), LARGE_QUALITY),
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
