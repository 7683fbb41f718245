#pragma once

#include <map>
#include <memory>
#include <string>

namespace rampiro {

class Sprite;
struct Xml;

/// What is known about a module that is running.
struct LoaderInfo {
    std::string url;
    std::map<std::string, std::string> parameters; ///< the launch parameters; only the outermost has any
    double bytesLoaded = 0;
    double bytesTotal = 0;
};

/// Where an object stands and what it is made of. Every class that a layout can place takes one as its
/// constructor's first argument and hands it to its base, so its name, position, parent and children are
/// there when its own constructor's body runs. The empty placement makes a bare object.
struct Placement {
    Sprite* parent = nullptr;               ///< takes the object in as soon as it is built
    const Xml* part = nullptr;              ///< the element of the parent's layout that places it
    const Xml* contents = nullptr;          ///< the symbol or group that holds its own parts
    std::shared_ptr<LoaderInfo> loaderInfo; ///< of a module's root

    /// For a root, which has work to do before it calls Sprite::buildParts itself.
    Placement withoutParts() const { return {parent, part, nullptr, loaderInfo}; }
};

} // namespace rampiro
