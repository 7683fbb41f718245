#pragma once

#include "baker/Job.hpp"

#include <map>
#include <optional>

namespace rampiro::baker {

/// What jobs have made before, in a folder with one file for each result, named after a digest of all that
/// the result depends on. Entries never change, so any number of bakers and checkouts can share the folder.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// Reads each input file once in the cache's life. Not for several threads at a time.
    std::string keyOf(const Job& job);

    /// A damaged entry counts as none.
    std::optional<BakedAssets> find(const std::string& key) const;
    void store(const std::string& key, const BakedAssets& assets) const;

private:
    const std::string& digestOf(const Path& input);

    Path _folder;
    std::map<Path, std::string> _inputDigests;
};

} // namespace rampiro::baker
