/*
 * Keeps the assets and symbols of added modules under their names and builds display objects from
 * them. Adding a module files its pictures, sounds and texts as pointers into one shared module,
 * while its layouts are parsed, cut down to the chosen variants and stored symbol by symbol.
 * Building by name goes through createObject, which joins a symbol with its registered class; the
 * elements of a layout go through createPart, which leads back to createObject for an instance.
 */
#include "platform/library/Library.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Timeline.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace rampiro {

namespace {

/// A symbol that holds itself would otherwise be built until the stack runs out.
constexpr int DEEPEST_NESTING = 48;

// Counts one level for as long as the part at that level is being built, and gives it back when an
// exception unwinds too.
class NestingGuard {
public:
    explicit NestingGuard(int& depth) : _depth(depth) {
        // The test comes before the count: a constructor that throws gets no destructor call, so a
        // count raised first would never come down. With 48 guards alive, the next one throws.
        if (_depth >= DEEPEST_NESTING) {
            throw std::out_of_range("[Library] the layout is nested too deep");
        }
        ++_depth;
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --_depth; }

private:
    int& _depth;
};

std::shared_ptr<DisplayObject> createPicture(Library& library, const Xml& part, const Placement& placement) {
    const std::string source(part.attribute("source").value_or(""));
    const std::shared_ptr<BitmapData> picture = library.picture(source);
    if (!picture) {
        throw std::out_of_range("[Library] there is no picture " + source);
    }
    auto bitmap = std::make_shared<Bitmap>(picture, placement);
    // The stated size works through the scale, on top of the one the bitmap already has: a picture
    // 200 wide with width="100" gets its scaleX multiplied by 0.5. Without the attribute the
    // factor is 1.
    bitmap->setScaleX(bitmap->scaleX() * part.number("width", picture->width()) / picture->width());
    bitmap->setScaleY(bitmap->scaleY() * part.number("height", picture->height()) / picture->height());
    bitmap->setSlice(part.number("slice", 0));
    return bitmap;
}

std::shared_ptr<DisplayObject> createShape(const Xml& part, const Placement& placement) {
    return std::make_shared<Shape>(Size{part.number("width", 0), part.number("height", 0)},
                                   parseColor(part.attribute("color").value_or("")).value_or(0),
                                   part.number("fillAlpha", 1), placement);
}

} // namespace

Library& Library::current() {
    return Runtime::current().library();
}

void Library::add(Module module) {
    // Being const, the shared module never reallocates its asset list, so an entry may point
    // straight at its Asset while it holds the module.
    const auto kept = std::make_shared<const Module>(std::move(module));
    for (const Asset& asset : kept->assets()) {
        if (asset.kind != Asset::Kind::Layout) {
            _assets.try_emplace({asset.kind, asset.name}, Entry{kept, &asset});
            continue;
        }
        try {
            addLayouts(Xml::parse(asset.bytes));
        } catch (const XmlError& error) {
            throw DamagedModule(asset.name + ": " + error.what());
        }
    }
}

std::shared_ptr<DisplayObject> Library::start(const Module& module, const Placement& placement) {
    add(module);
    // Only the building is wrapped, since add already throws DamagedModule for a bad layout. An
    // unknown symbol or class arrives here as std::out_of_range and leaves as DamagedModule, the
    // one type that DisplayLoader catches.
    try {
        return createObject(module.rootName(), placement);
    } catch (const std::exception& error) {
        throw DamagedModule("the module does not fit this game: " + std::string(error.what()));
    }
}

void Library::addLayouts(Xml layouts) {
    // Variants go first, because the first symbol of a name stays. Of two symbols called "car",
    // one with only="tablet" and one with except="tablet", just the fitting one is left to be
    // stored.
    applyVariants(layouts);
    for (Xml& symbol : layouts.nodes) {
        if (const auto name = symbol.attribute("name")) {
            _symbols.try_emplace(std::string(*name), std::move(symbol));
        }
    }
}

std::shared_ptr<BitmapData> Library::picture(std::string_view name) {
    const Entry* entry = find(name, Asset::Kind::Picture);
    if (entry == nullptr) {
        return nullptr;
    }
    // The picture itself is remembered, not its BitmapData: a view may be all that is left of it.
    std::shared_ptr<Picture> picture = entry->picture.lock();
    // Either nobody has asked for this picture yet or its last user has let go of it, so it is
    // opened anew from the module's bytes.
    if (!picture) {
        picture = Runtime::current().host().pictures.open({entry->module, entry->asset->bytes});
        entry->picture = picture;
    }
    const Size size{static_cast<double>(entry->asset->width), static_cast<double>(entry->asset->height)};
    return std::make_shared<BitmapData>(std::move(picture), size);
}

// The view points into a module that the library keeps, so it holds for as long as the library
// does.
std::optional<std::string_view> Library::pictureFile(std::string_view name) const {
    const Entry* entry = find(name, Asset::Kind::Picture);
    return entry != nullptr ? std::optional(entry->asset->bytes) : std::nullopt;
}

std::optional<SharedBytes> Library::sound(std::string_view name) const {
    const Entry* entry = find(name, Asset::Kind::Sound);
    return entry != nullptr ? std::optional(SharedBytes{entry->module, entry->asset->bytes}) : std::nullopt;
}

std::optional<std::string_view> Library::text(std::string_view name) const {
    const Entry* entry = find(name, Asset::Kind::Text);
    return entry != nullptr ? std::optional(entry->asset->bytes) : std::nullopt;
}

std::shared_ptr<DisplayObject> Library::createPart(const Xml& part, Sprite& parent) {
    const NestingGuard guard(_nesting);
    const Placement placement{.parent = &parent, .part = &part};
    if (part.name == "picture") {
        return createPicture(*this, part, placement);
    }
    if (part.name == "shape") {
        return createShape(part, placement);
    }
    if (part.name == "text") {
        return std::make_shared<TextField>(placement);
    }
    if (part.name == "group") {
        // A group is its own contents: the same element places it and lists its parts.
        return std::make_shared<Sprite>(Placement{.parent = &parent, .part = &part, .contents = &part});
    }
    if (part.name == "instance") {
        return createObject(part.attribute("symbol").value_or(""), placement);
    }
    throw std::out_of_range("[Library] a layout cannot hold a <" + part.name + ">");
}

const Library::Entry* Library::find(std::string_view name, Asset::Kind kind) const {
    // The kind is part of the key, so a picture and a sound may share a name.
    const auto found = _assets.find({kind, std::string(name)});
    return found == _assets.end() ? nullptr : &found->second;
}

// A symbol's class attribute decides which factory runs; without one, the symbol's own name is
// tried, and if no class has that name either, the symbol becomes a plain Timeline. A name without
// a symbol must be that of a registered class.
std::shared_ptr<DisplayObject> Library::createObject(std::string_view name, Placement placement) {
    std::optional<std::string_view> statedClass;
    if (const auto symbol = _symbols.find(name); symbol != _symbols.end()) {
        placement.contents = &symbol->second;
        statedClass = symbol->second.attribute("class");
    }
    const std::string_view className = statedClass.value_or(name);
    if (const auto factory = _classes.find(className); factory != _classes.end()) {
        return factory->second(placement);
    }
    // A class that the symbol states must be registered. Falling back to a Timeline would show the
    // drawing but silently lose its behaviour.
    if (placement.contents == nullptr || statedClass) {
        throw std::out_of_range("[Library] there is no symbol or class " + std::string(className));
    }
    return std::make_shared<Timeline>(placement);
}

void Library::applyVariants(Xml& element) const {
    // Lookups find the first attribute of a name, so an alternative only has to go in front.
    for (const std::string& variant : _variants) {
        const std::string prefix = variant + ".";
        // Gathered apart, as inserting during the loop would invalidate its iterators. With tablet
        // active, tablet.x="40" puts x="40" ahead of x="10". A later variant goes in front of the
        // earlier ones and so wins.
        decltype(element.attributes) alternatives;
        for (const auto& [name, value] : element.attributes) {
            if (name.starts_with(prefix)) {
                alternatives.emplace_back(name.substr(prefix.size()), value);
            }
        }
        element.attributes.insert(element.attributes.begin(), alternatives.begin(), alternatives.end());
    }
    // Children are dropped before their own alternatives are applied, so their only and except
    // count as written, and nothing below a dropped element is visited.
    std::erase_if(element.nodes, [this](const Xml& node) { return !belongsToVariants(node); });
    for (Xml& node : element.nodes) {
        applyVariants(node);
    }
}

bool Library::belongsToVariants(const Xml& element) const {
    const auto isActive = [this](std::string_view variant) {
        return std::find(_variants.begin(), _variants.end(), variant) != _variants.end();
    };
    const auto only = element.attribute("only");
    const auto except = element.attribute("except");
    // Each attribute names one variant, compared whole, and when both are present both must allow
    // the element. With just tablet active, only="tablet" stays and except="tablet" goes.
    return (!only || isActive(*only)) && (!except || !isActive(*except));
}

} // namespace rampiro
