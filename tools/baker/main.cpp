/*
 * The command line of the baker, which does one of three things: draw a single SVG, paint a single
 * track, or bake everything. The two single-picture modes write a PNG and touch neither the cache
 * nor the modules. Any exception ends the program with one message and a failing exit code.
 */
#include "baker/ContactSheets.hpp"
#include "baker/Oven.hpp"
#include "baker/Packing.hpp"
#include "baker/Recipes.hpp"
#include "baker/media/Svg.hpp"
#include "baker/track/TrackRecipe.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace rampiro::baker;

// The initial values stand when an option is not given. An empty path or name means that its step
// was not asked for.
struct Options {
    Path assets = RAMPIRO_ASSETS_DIR;
    Path output = RAMPIRO_BUILD_DIR "/bin/assets";
    Path cache = RAMPIRO_BUILD_DIR "/bake-cache";
    Path contactSheets;
    std::pair<std::string, std::string> preview;
    std::pair<std::string, std::string> track;
};

void bake(const Options& options) {
    Cache cache(options.cache);
    const BakedAssets assets = runJobs(allJobs(options.assets), cache, std::cout);
    // The check throws before anything is written, so assets that do not fit together leave the
    // earlier modules in place.
    checkAssets(assets);
    writeModules(assets, options.output);
    copyFonts(RAMPIRO_FONTS_DIR, options.output);
    if (!options.contactSheets.empty()) {
        writeContactSheets(options.output, options.contactSheets);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes Rampiro's editable assets into the modules that the game loads.");
    app.add_option("--assets", options.assets, "Folder of the sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "Folder for modules/ and fonts/");
    // The environment variable applies only when the option itself is absent.
    app.add_option("--cache", options.cache, "Folder of earlier results")->envname("RAMPIRO_BAKE_CACHE");
    app.add_option("--contact-sheets", options.contactSheets,
                   "Also draw all tracks and cars into this folder");
    app.add_option("--preview", options.preview, "Only draw one SVG file as a PNG file")
        ->type_name("SVG PNG");
    app.add_option("--track", options.track, "Only paint one track, such as track3, as a PNG file")
        ->type_name("TRACK PNG");
    // This macro returns from main by itself after a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // If both single-picture options are given, the preview wins and the track is ignored.
        if (const auto& [svg, png] = options.preview; !svg.empty()) {
            writeFile(png, Svg(svg).render().toPng());
        } else if (const auto& [track, picture] = options.track; !track.empty()) {
            writeFile(picture, paintTrack(options.assets, track).toPng());
        } else {
            bake(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "rampiro-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
