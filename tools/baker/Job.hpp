#pragma once

#include "baker/media/Files.hpp"
#include "baker/media/Image.hpp"
#include "platform/library/Module.hpp"

#include <functional>

namespace rampiro::baker {

inline const std::string LOADER_MODULE = "mainLoader";
inline const std::string MAIN_MODULE = "main";

/// A finished asset, and the module that it goes to.
struct BakedAsset {
    Asset::Kind kind = Asset::Kind::Text;
    std::string name;
    std::string bytes;
    std::string module = MAIN_MODULE;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// `image` has PIXEL_DENSITY pixels to a stage unit.
    static BakedAsset picture(std::string name, const Image& image, int quality,
                              std::string module = MAIN_MODULE) {
        return {Asset::Kind::Picture,
                std::move(name),
                image.toWebp(quality),
                std::move(module),
                static_cast<std::uint32_t>(image.width() / PIXEL_DENSITY),
                static_cast<std::uint32_t>(image.height() / PIXEL_DENSITY)};
    }
};

using BakedAssets = std::vector<BakedAsset>;

/// One piece of baking. It runs on any thread, beside other jobs, and only when the cache has nothing for
/// its name, its recipe's code and its inputs: so the result must depend on those alone.
struct Job {
    std::string name;
    std::string recipe;                ///< as listed in Recipes.cmake
    std::vector<Path> inputs;          ///< files, or folders that stand for every file in them
    std::function<BakedAssets()> bake; ///< throws what is wrong, in words for the artist
};

} // namespace rampiro::baker
