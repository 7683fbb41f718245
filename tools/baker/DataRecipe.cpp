/*
 * Turns layout and replay files into jobs that pass their bytes on unchanged. Each job names its
 * file as its input, so an edit to one file makes only that job run again.
 */
#include "baker/DataRecipe.hpp"

#include <cctype>

namespace rampiro::baker {

namespace {

Job copyJob(const Path& file, Asset::Kind kind, const std::string& name, const std::string& module) {
    // Captures by value, because the job runs after this function has returned and its parameters
    // are gone.
    return {name, "data", {file}, [=] { return BakedAssets{{kind, name, readFile(file), module}}; }};
}

} // namespace

std::vector<Job> layoutJobs(const Path& assets) {
    std::vector<Job> jobs;
    for (const Path& file : listFiles(assets / "layouts", ".xml")) {
        const std::string name = file.lexically_relative(assets).string();
        jobs.push_back(
            copyJob(file, Asset::Kind::Layout, name, file.stem() == "loader" ? LOADER_MODULE : MAIN_MODULE));
    }
    return jobs;
}

std::vector<Job> replayJobs(const Path& assets) {
    std::vector<Job> jobs;
    for (const Path& file : listFiles(assets / "replays", ".txt")) {
        std::string name = file.stem().string() + "Replays";
        // The cast is needed because toupper is undefined for negative char values.
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        jobs.push_back(copyJob(file, Asset::Kind::Text, name, MAIN_MODULE));
    }
    return jobs;
}

} // namespace rampiro::baker
