/*
 * Lists one job for each score and effect description, and leaves the work itself to the function
 * inside the job. Both kinds end in the Vorbis encoder; only music is mastered here on the way.
 */
#include "baker/sound/SoundRecipe.hpp"

#include "baker/sound/Effect.hpp"
#include "baker/sound/Mastering.hpp"
#include "baker/sound/Score.hpp"
#include "baker/sound/Vorbis.hpp"

namespace rampiro::baker {
namespace {

constexpr float MUSIC_QUALITY = 0.25F;
constexpr float EFFECT_QUALITY = 0.5F;

std::string bakeMusic(const Path& score) {
    Audio loop = renderScore(score);
    masterMusic(loop);
    return encodeVorbis(loop, MUSIC_QUALITY);
}

std::string bakeEffect(const Path& description) {
    return encodeVorbis(renderEffect(description), EFFECT_QUALITY);
}

Job soundJob(const Path& file, std::string (*bake)(const Path&)) {
    const std::string name = file.stem().string();
    // Captures by value, because the job outlives this call. A file `theme.abc` gives a job and a
    // sound both named `theme`.
    return {name, "sound", {file}, [=] { return BakedAssets{{Asset::Kind::Sound, name, bake(file)}}; }};
}

} // namespace

std::vector<Job> soundJobs(const Path& assets) {
    std::vector<Job> jobs;
    for (const Path& score : listFiles(assets / "sounds", ".abc")) {
        jobs.push_back(soundJob(score, bakeMusic));
    }
    for (const Path& description : listFiles(assets / "sounds", ".xml")) {
        jobs.push_back(soundJob(description, bakeEffect));
    }
    return jobs;
}

} // namespace rampiro::baker
