/*
 * Lists one bake job per track configuration and does the work when a job runs. A job carries the
 * files it depends on, so they have to match what the painting reads. Baking reads the
 * configuration, builds the road, paints the scenery around it, and then emits the text, the
 * pictures and a layout that refers to those pictures by name. The single-picture entry point
 * shares the same painting step.
 */
#include "baker/track/TrackRecipe.hpp"

#include "baker/media/Xml.hpp"
#include "baker/track/Painting.hpp"
#include "baker/track/PropPainter.hpp"
#include "baker/track/Site.hpp"
#include "baker/track/TrackSymbol.hpp"

namespace rampiro::baker {
namespace {

using namespace track;

constexpr int PICTURE_QUALITY = 58;
constexpr int THUMBNAIL_QUALITY = 72;
constexpr Vec THUMBNAIL_SIZE{240, 148};
constexpr float THUMBNAIL_ZOOM = 1.08F; // the outermost scenery is cropped

Path configurationFile(const Path& assets, const std::string& track) {
    return assets / "tracks" / (track + ".xml");
}

/// A track that has no scenery yet stands on the plain one.
Path sceneryFile(const Path& assets, const std::string& track) {
    const Path own = assets / "tracks/scenery" / (track + ".xml");
    // inputsOf() and paint() both ask here, so a job depends on the same scenery that is painted.
    return std::filesystem::exists(own) ? own : assets / "tracks/scenery/plain.xml";
}

/// Only the props that the scenery mentions, so that a new prop does not paint every track again.
std::vector<Path> inputsOf(const Path& assets, const std::string& track,
                           const std::map<std::string, Path>& props) {
    // The scenery must stay last, since the next line reads inputs.back().
    std::vector<Path> inputs{configurationFile(assets, track), sceneryFile(assets, track)};
    const std::string scenery = readFile(inputs.back());
    for (const auto& [name, file] : props) {
        // This is a plain text search, so a name inside a longer word counts too; that only adds a
        // dependency. The usual portal counts even when the scenery does not mention it.
        if (name == Site::USUAL_PORTAL || scenery.find(name) != std::string::npos) {
            inputs.push_back(file);
        }
    }
    return inputs;
}

Painting paint(const Path& assets, const std::string& track, const Road& road) {
    const Path file = sceneryFile(assets, track);
    const pugi::xml_document scenery = parseXml(readFile(file), file.string());
    return Painting::paint(road, Element(scenery.document_element()), assets);
}

Image thumbnailOf(const Image& picture) {
    Image thumbnail(floorToInt(THUMBNAIL_SIZE.x) * PIXEL_DENSITY,
                    floorToInt(THUMBNAIL_SIZE.y) * PIXEL_DENSITY);
    // One factor for both axes keeps the proportions. The width becomes 240 * 1.08 = 259.2, so the
    // corner lies at x = -9.6 and each side loses 9.6 units.
    const Vec size = Diorama::WHOLE.high * (THUMBNAIL_ZOOM * THUMBNAIL_SIZE.x / Diorama::WHOLE.high.x);
    const Vec corner = (THUMBNAIL_SIZE - size) * 0.5F;
    picture.draw(thumbnail.canvas(PIXEL_DENSITY), corner.x, corner.y, size.x, size.y);
    return thumbnail;
}

// "contest1" gives ContestTrack1, ContestTrack1Bitmap and the module track1; "track3" gives
// Track3, TrackBitmap3 and the main module.
BakedAssets bakeTrack(const Path& assets, const std::string& track) {
    const bool contest = track.starts_with("contest");
    // Without a digit find_first_of() returns npos, for which substr() would throw; min() turns
    // that into an empty number.
    const std::string number = track.substr(std::min(track.find_first_of("0123456789"), track.size()));
    const std::string name = (contest ? "ContestTrack" : "Track") + number;
    const std::string pictureName = contest ? name + "Bitmap" : "TrackBitmap" + number;
    const std::string module = contest ? "track" + number : MAIN_MODULE;

    const std::string configuration = readFile(configurationFile(assets, track));
    const Road road(configuration);
    const Painting painting = paint(assets, track, road);
    BakedAssets baked{
        {Asset::Kind::Text, name + "Configuration", configuration, module},
        BakedAsset::picture(pictureName, painting.picture, PICTURE_QUALITY, module),
        BakedAsset::picture(name + "Preview", thumbnailOf(painting.picture), THUMBNAIL_QUALITY)};

    TrackSymbol symbol{.name = name, .bigPicture = contest ? pictureName : ""};
    for (const Painting::Overlay& overlay : painting.overlays) {
        // Numbers start at 1 because the size is read before the overlay is added: Track3Overlay1.
        // The asset and the symbol must use the same name.
        const std::string source = name + "Overlay" + std::to_string(symbol.overlays.size() + 1);
        baked.push_back(BakedAsset::picture(source, overlay.image, PICTURE_QUALITY, module));
        symbol.overlays.push_back({source, overlay.at});
    }
    baked.push_back({Asset::Kind::Layout, "tracks/" + track + ".xml", symbol.toXml(road), module});
    return baked;
}

} // namespace

std::vector<Job> trackJobs(const Path& assets) {
    const std::map<std::string, Path> props = PropPainter::catalogue(assets);
    std::vector<Job> jobs;
    for (const Path& file : listFiles(assets / "tracks", ".xml")) {
        const std::string track = file.stem().string();
        // Keeps only files directly in `tracks/`; a scenery file of the same name has another path
        // and makes no job.
        if (file == configurationFile(assets, track)) {
            // Captures copies, because the job runs after this loop's variables are gone.
            jobs.push_back({"tracks/" + track + ".xml", "track", inputsOf(assets, track, props),
                            [=] { return bakeTrack(assets, track); }});
        }
    }
    return jobs;
}

Image paintTrack(const Path& assets, const std::string& track) {
    return paint(assets, track, Road(readFile(configurationFile(assets, track)))).picture;
}

} // namespace rampiro::baker
