/*
 * Checks that the finished assets fit together, then sorts them into module files and copies the
 * fonts beside these. The check has to come before the writing, because an asset whose module is
 * not in the table would match no file and be left out silently.
 */
#include "baker/Packing.hpp"

#include "baker/media/Xml.hpp"

#include <algorithm>
#include <set>

namespace rampiro::baker {

namespace {

struct ModulePlan {
    std::string name;
    std::string_view root;
};

// The table decides which modules exist: each entry is written as a file, even when no asset goes
// to it.
const ModulePlan MODULES[] = {
    {LOADER_MODULE, "MainLoader"}, {MAIN_MODULE, "Main"},       {"track1", "ContestTrack1"},
    {"track2", "ContestTrack2"},   {"track3", "ContestTrack3"},
};

constexpr const char* FONT_STYLES[] = {"Regular", "Bold", "Italic", "BoldItalic"};

/// The loader runs before the main module has arrived, and the main module can run without the loader.
/// The track modules are only ever loaded by the main one.
bool canReach(const std::string& module, const BakedAsset& asset) {
    // A layout in "track1" thus finds pictures of "track1" and "main", while one in the loader
    // finds only the loader's own.
    return asset.module == module || (asset.module == MAIN_MODULE && module != LOADER_MODULE);
}

std::string missingPictures(const BakedAsset& layout, const BakedAssets& assets) {
    const pugi::xml_document document = parseXml(layout.bytes, layout.name);
    std::string faults;
    for (const pugi::xpath_node& match : document.select_nodes("//picture/@*")) {
        const std::string_view attribute = match.attribute().name();
        const std::string source = match.attribute().value();
        const auto isSource = [&](const BakedAsset& asset) {
            return asset.kind == Asset::Kind::Picture && asset.name == source &&
                   canReach(layout.module, asset);
        };
        // Variants with a prefix, such as "phone.source", count as well. The plain name needs its
        // own test because it has no dot before it.
        if ((attribute == "source" || attribute.ends_with(".source")) &&
            std::ranges::none_of(assets, isSource)) {
            faults += "\n  " + layout.name + ": no picture \"" + source + "\" in module " + layout.module;
        }
    }
    return faults;
}

} // namespace

void checkAssets(const BakedAssets& assets) {
    std::string faults;
    std::set<std::pair<std::string, std::string>> names;
    for (const BakedAsset& asset : assets) {
        if (std::ranges::find(MODULES, asset.module, &ModulePlan::name) == std::end(MODULES)) {
            faults += "\n  " + asset.name + ": there is no module " + asset.module;
        }
        // The same name may occur in two modules but not twice in one, even if one asset is a text
        // and the other a picture.
        if (!names.emplace(asset.module, asset.name).second) {
            faults += "\n  two assets are named \"" + asset.name + "\"";
        }
        if (asset.kind == Asset::Kind::Layout) {
            // Faults are collected so that one run reports them together. A layout that cannot be
            // parsed is different: its exception ends the check at once.
            faults += missingPictures(asset, assets);
        }
    }
    if (!faults.empty()) {
        throw std::runtime_error("the assets do not fit together:" + faults);
    }
}

void writeModules(const BakedAssets& assets, const Path& output) {
    for (const ModulePlan& module : MODULES) {
        std::vector<Asset> content;
        for (const BakedAsset& asset : assets) {
            if (asset.module == module.name) {
                content.push_back({asset.kind, asset.name, asset.width, asset.height, asset.bytes});
            }
        }
        writeFile(moduleFile(output, module.name), Module::write(module.root, content));
    }
}

void copyFonts(const Path& fonts, const Path& output) {
    for (const std::string style : FONT_STYLES) {
        const std::string name = "RobotoCondensed-" + style + ".ttf";
        writeFile(output / "fonts" / name, readFile(fonts / name));
    }
}

Path moduleFile(const Path& output, const std::string& module) {
    // writeContactSheets looks for modules by this same folder and extension, so the two must
    // change together.
    return output / "modules" / (module + '.' + std::string(Module::EXTENSION));
}

} // namespace rampiro::baker
