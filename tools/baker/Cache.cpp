/*
 * Keeps baked results on disk under a key that changes with the job's name, its recipe's code or
 * its inputs. A caller asks for the key, looks it up, and stores the result under the same key
 * after baking. Input digests are remembered, so jobs that share an input do not read it again.
 */
#include "baker/Cache.hpp"

#include "baker/RecipeDigest.hpp"

#include <sha2.h>

namespace rampiro::baker {

// An entry is itself a module, whose assets are named "<module>/<name>".
namespace {

std::string sha256(std::string_view bytes) {
    char digits[SHA256_DIGEST_STRING_LENGTH];
    return SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace

std::string Cache::keyOf(const Job& job) {
    std::string facts = job.name + '\n' + std::string(recipeDigest(job.recipe));
    for (const Path& input : job.inputs) {
        facts += digestOf(input);
    }
    return sha256(facts);
}

const std::string& Cache::digestOf(const Path& input) {
    if (!_inputDigests.contains(input)) {
        // A folder has no content of its own. Its digest covers the relative path and the digest
        // of each file in it, so renaming a file changes the key too.
        std::string content = std::filesystem::is_regular_file(input) ? readFile(input) : "";
        for (const Path& file : listFiles(input)) {
            content += file.lexically_relative(input).string() + digestOf(file);
        }
        _inputDigests[input] = sha256(content);
    }
    return _inputDigests.at(input);
}

std::optional<BakedAssets> Cache::find(const std::string& key) const {
    if (!std::filesystem::exists(_folder / key)) {
        return std::nullopt;
    }
    try {
        const Module entry(readFile(_folder / key));
        BakedAssets assets;
        for (const Asset& asset : entry.assets()) {
            // Only the first slash separates the module, so "main/layouts/menu.xml" gives back
            // module "main" and name "layouts/menu.xml".
            const auto slash = asset.name.find('/');
            assets.push_back({asset.kind, asset.name.substr(slash + 1), std::string(asset.bytes),
                              asset.name.substr(0, slash), asset.width, asset.height});
        }
        return assets;
    } catch (const DamagedModule&) {
        return std::nullopt;
    }
}

void Cache::store(const std::string& key, const BakedAssets& assets) const {
    std::vector<Asset> entry;
    for (const BakedAsset& asset : assets) {
        entry.push_back(
            {asset.kind, asset.module + '/' + asset.name, asset.width, asset.height, asset.bytes});
    }
    writeFile(_folder / key, Module::write("", entry));
}

} // namespace rampiro::baker
