/*
 * Gathers the jobs of all recipes into one list by calling each function in a table with the
 * assets folder.
 */
#include "baker/Recipes.hpp"

#include "baker/DataRecipe.hpp"
#include "baker/picture/CarRecipe.hpp"
#include "baker/picture/PictureRecipe.hpp"
#include "baker/sound/SoundRecipe.hpp"
#include "baker/track/TrackRecipe.hpp"

#include <algorithm>

namespace rampiro::baker {

namespace {

using Recipe = std::vector<Job> (*)(const Path& assets);

// Workers take jobs in this order, so long ones placed last would leave the other cores idle at
// the end.
constexpr Recipe RECIPES[] = {
    trackJobs, soundJobs, pictureJobs, carJobs, layoutJobs, replayJobs,
};

} // namespace

std::vector<Job> allJobs(const Path& assets) {
    std::vector<Job> jobs;
    for (const Recipe recipe : RECIPES) {
        std::ranges::move(recipe(assets), std::back_inserter(jobs));
    }
    return jobs;
}

} // namespace rampiro::baker
