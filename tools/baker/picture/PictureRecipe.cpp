/*
 * Turns the drawings below the art folder into jobs, leaving out shared pieces and the scenery and
 * car folders. Listing the files and their sources happens at once, while rendering and the choice
 * of quality wait until a job runs its function.
 */
#include "baker/picture/PictureRecipe.hpp"

#include "baker/media/Svg.hpp"

#include <algorithm>

namespace rampiro::baker {

namespace {

/// Larger pictures are scenes, in which a slight loss is not seen and saves megabytes.
constexpr std::size_t MOST_LOSSLESS_PIXELS = 1'500'000;
constexpr int SCENE_QUALITY = 80;

bool isPicture(const Path& pathInArt) {
    const Path folder = *pathInArt.begin();
    return folder != "scenery" && folder != "cars" &&
           std::ranges::none_of(pathInArt, [](const Path& step) { return step.string().starts_with('_'); });
}

BakedAssets bakePicture(const Path& file, const std::string& module) {
    const Image image = Svg(file).render();
    // Counts baked pixels, not units: 800 x 600 units at two pixels a unit are 1,920,000 and take
    // the lossy quality.
    const int quality = image.pixels().size() > MOST_LOSSLESS_PIXELS ? SCENE_QUALITY : Image::LOSSLESS;
    return {BakedAsset::picture(file.stem().string(), image, quality, module)};
}

} // namespace

std::vector<Job> pictureJobs(const Path& assets) {
    std::vector<Job> jobs;
    for (const Path& file : listFiles(assets / "art", ".svg")) {
        if (const Path path = file.lexically_relative(assets / "art"); isPicture(path)) {
            const std::string module = *path.begin() == "loader" ? LOADER_MODULE : MAIN_MODULE;
            // Captured by value, as the loop's variables are gone when the job runs.
            jobs.push_back({"art/" + path.string(), "picture", Svg::sources(file),
                            [=] { return bakePicture(file, module); }});
        }
    }
    return jobs;
}

} // namespace rampiro::baker
