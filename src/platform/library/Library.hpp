#pragma once

#include "platform/data/Xml.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/library/Module.hpp"

#include <functional>
#include <map>

namespace rampiro {

/// Everything that the loaded modules hold, made by name, and the classes that give symbols their behaviour.
/// Nothing ever leaves it; of two things with one name the first stays.
class Library {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>(const Placement&)>;

    static Library& current();

    /// Chooses among the layouts' alternatives (docs/layouts.md). Set it before adding a module.
    void setVariants(std::vector<std::string> variants) { _variants = std::move(variants); }

    void registerClass(std::string name, Factory factory) { _classes[std::move(name)] = std::move(factory); }

    template <typename Class>
    void registerClass(std::string name) {
        registerClass(std::move(name), [](const Placement& where) { return std::make_shared<Class>(where); });
    }

    /// Throws DamagedModule when one of its layouts cannot be read.
    void add(Module module);

    /// Adds a module and builds its root. Throws DamagedModule when either fails.
    std::shared_ptr<DisplayObject> start(const Module& module, const Placement& placement);

    /// Adds the symbols of a <layouts> element.
    void addLayouts(Xml layouts);

    /// Null when there is none. Users of one picture share it, and its pixels go with the last of them.
    std::shared_ptr<BitmapData> picture(std::string_view name);
    std::optional<std::string_view> pictureFile(std::string_view name) const;
    std::optional<SharedBytes> sound(std::string_view name) const;
    std::optional<std::string_view> text(std::string_view name) const;

    /// Builds a symbol, or a registered class that has no drawing. Throws std::out_of_range for an unknown
    /// name and std::bad_cast when it is built as another class.
    template <typename Class = DisplayObject>
    std::shared_ptr<Class> create(std::string_view name, const Placement& placement = {}) {
        const std::shared_ptr<DisplayObject> object = createObject(name, placement);
        return {object, &dynamic_cast<Class&>(*object)};
    }

    /// Builds one element of a symbol's layout.
    std::shared_ptr<DisplayObject> createPart(const Xml& part, Sprite& parent);

private:
    struct Entry {
        std::shared_ptr<const Module> module;
        const Asset* asset = nullptr;
        mutable std::weak_ptr<Picture> picture;
    };

    const Entry* find(std::string_view name, Asset::Kind kind) const;
    std::shared_ptr<DisplayObject> createObject(std::string_view name, Placement placement);
    void applyVariants(Xml& element) const;
    bool belongsToVariants(const Xml& element) const;

    std::vector<std::string> _variants{"tablet"};
    std::map<std::string, Factory, std::less<>> _classes;
    std::map<std::pair<Asset::Kind, std::string>, Entry> _assets;
    std::map<std::string, Xml, std::less<>> _symbols;
    int _nesting = 0;
};

} // namespace rampiro
