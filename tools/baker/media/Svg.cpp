/*
 * Loads drawings for librsvg, draws them on canvases and finds the files they depend on. The
 * constructor splices included files into the document, hands the text to librsvg and settles the
 * size, which drawing then uses as its viewport. The search for dependencies works apart from
 * this, on the raw text of the files.
 */
#include "baker/media/Svg.hpp"

#include "baker/media/Xml.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace rampiro::baker {

namespace {

constexpr int DEEPEST_INCLUDE = 8;

/// Receives the reason when a call into librsvg fails.
class Failure {
public:
    Failure() = default;
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;
    ~Failure() { g_clear_error(&_error); }

    operator GError**() { return &_error; }

    void check(const std::string& subject) const {
        if (_error != nullptr) {
            throw std::runtime_error(subject + ": " + _error->message);
        }
    }

private:
    GError* _error = nullptr;
};

/// librsvg would do this itself, but refuses to look outside the drawing's own folder.
pugi::xml_document loadWithIncludes(const Path& file, int depth = 0) {
    // The drawing itself is depth 0, so eight nested includes pass and a ninth throws.
    if (depth > DEEPEST_INCLUDE) {
        throw std::runtime_error(file.string() + " includes itself");
    }
    pugi::xml_document document = parseXml(readFile(file), file.string());
    // The matches are gathered before the loop, so it may replace nodes; each piece comes back
    // already expanded.
    for (const pugi::xpath_node& match : document.select_nodes("//xi:include")) {
        const Path piece = (file.parent_path() / match.node().attribute("href").value()).lexically_normal();
        match.parent().insert_copy_after(loadWithIncludes(piece, depth + 1).document_element(), match.node());
        match.parent().remove_child(match.node());
    }
    return document;
}

void collectSources(const Path& file, std::vector<Path>& sources) {
    // Skipping files already listed ends cycles; skipping what is no file drops targets such as
    // web addresses.
    if (std::ranges::find(sources, file) != sources.end() || !std::filesystem::is_regular_file(file)) {
        return;
    }
    sources.push_back(file);
    const std::string text = readFile(file);
    for (const std::string_view lead : {"href=", "url(", "@import "}) {
        for (auto at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
            const auto start = std::min(text.find_first_not_of("\"'", at + lead.size()), text.size());
            // The name ends at a quote, bracket, `#` or colon: `../_piece.svg#part` yields
            // `../_piece.svg`, and `url(#fade)` yields nothing.
            const std::string target = text.substr(start, text.find_first_of("\"')#:", start) - start);
            if (!target.empty()) {
                collectSources((file.parent_path() / target).lexically_normal(), sources);
            }
        }
    }
}

const guint8* bytesOf(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

} // namespace

Svg::Svg(const Path& file, std::string_view styleSheet) : _handle(nullptr, g_object_unref) {
    std::ostringstream expanded;
    loadWithIncludes(file).save(expanded, "", pugi::format_raw);
    const std::string_view text = expanded.view();

    using Object = decltype(_handle);
    // The stream borrows the text, so `expanded` must outlive it; loading is synchronous and done
    // within this constructor.
    const Object stream(g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr),
                        g_object_unref);
    // Relative references in the drawing are resolved against this file, since a stream has no
    // place of its own.
    const Object base(g_file_new_for_path(file.c_str()), g_object_unref);
    Failure failure;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(G_INPUT_STREAM(stream.get()), G_FILE(base.get()),
                                                          RSVG_HANDLE_FLAGS_NONE, nullptr, failure);
    // Taking ownership before the check frees the handle if a later step throws.
    _handle.reset(handle);
    failure.check(file.string());

    if (!styleSheet.empty()) {
        rsvg_handle_set_stylesheet(handle, bytesOf(styleSheet), styleSheet.size(), failure);
        failure.check(file.string());
    }
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &_width, &_height)) {
        throw std::runtime_error(file.string() + " has no width and height");
    }
}

std::vector<Path> Svg::sources(const Path& file) {
    std::vector<Path> sources;
    collectSources(file.lexically_normal(), sources);
    return sources;
}

void Svg::draw(cairo_t* canvas) const {
    const RsvgRectangle viewport{0, 0, _width, _height};
    Failure failure;
    rsvg_handle_render_document(RSVG_HANDLE(_handle.get()), canvas, &viewport, failure);
    failure.check("drawing an SVG");
}

Image Svg::render(double scale) const {
    // Rounding up comes before scaling: a width of 10.4 at scale 2 gives 11 * 2 = 22 pixels.
    Image image(static_cast<int>(std::ceil(_width) * scale), static_cast<int>(std::ceil(_height) * scale));
    draw(image.canvas(scale));
    return image;
}

} // namespace rampiro::baker
