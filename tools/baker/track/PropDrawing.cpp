/*
 * An SVG file is prepared once, by setting its paint and naming its parts, and is then rendered
 * part by part into cropped patches. The changes go into the XML tree before it is written out as
 * text, since the renderer sees only that text. The ids link the two: an element from `parts` is
 * found again in the renderer by its id.
 */
#include "baker/track/PropDrawing.hpp"

#include "baker/media/Image.hpp"
#include "baker/media/Xml.hpp"

#include <librsvg/rsvg.h>

#include <sstream>

namespace rampiro::baker::track {
namespace {

constexpr unsigned ALPHA_SHIFT = 24;

// Finds the box of all pixels that are not fully empty and copies it with a margin, which gives
// later blurs and slopes room around the outline.
PropDrawing::Patch crop(const Image& image) {
    const std::span pixels = image.pixels();
    const int width = image.width();
    Box inked;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        if (pixels[i] != 0) {
            const auto row = i / width;
            inked.add({static_cast<float>(i % width), static_cast<float>(row)});
        }
    }
    // A part that draws nothing becomes a single clear pixel at the corner, so the sizes below
    // stay positive.
    if (inked.empty()) {
        inked.add({});
    }
    constexpr int MARGIN = PropDrawing::MARGIN;
    const int columns = floorToInt(inked.high.x - inked.low.x) + 1;
    const int rows = floorToInt(inked.high.y - inked.low.y) + 1;
    PropDrawing::Patch patch{{columns + 2 * MARGIN, rows + 2 * MARGIN},
                             {columns + 2 * MARGIN, rows + 2 * MARGIN},
                             floorToInt(inked.low.x),
                             floorToInt(inked.low.y)};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t pixel = pixels[(patch.top + y) * width + patch.left + x];
            const float alpha = static_cast<float>(pixel >> ALPHA_SHIFT) / 255;
            patch.alpha(x + MARGIN, y + MARGIN) = alpha;
            // The canvas holds colours multiplied by alpha. Dividing restores them: a channel of
            // 64 at alpha 128 becomes about 127.5. Clear pixels skip the division by zero.
            patch.color(x + MARGIN, y + MARGIN) = alpha > 0 ? rgb(pixel) * (1 / alpha) : Color{};
        }
    }
    return patch;
}

// Removing first keeps the node from carrying the same attribute twice.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

} // namespace

PropDrawing::PropDrawing(const Path& file, const std::string& paint)
    : _document(parseXml(readFile(file), file.string())), _handle(nullptr, g_object_unref) {
    const pugi::xml_node root = _document.document_element();
    // Each number arrives as a point of its own, with the value in `x`.
    const std::vector<Vec> numbers = Element(root).points("viewBox");
    if (numbers.size() != 4) {
        throw std::runtime_error(file.string() + " needs a viewBox of four numbers");
    }
    _viewBox = {{numbers[0].x, numbers[1].x}, {numbers[0].x + numbers[2].x, numbers[1].x + numbers[3].x}};
    // Parts inherit the root's `color`, which is what currentColor refers to.
    if (!paint.empty()) {
        setAttribute(root, "color", paint);
    }
    int count = 0;
    for (const pugi::xml_node part : root.children()) {
        if (!part.attribute("id")) {
            setAttribute(part, "id", "part-" + std::to_string(++count));
        }
    }
    std::ostringstream text;
    _document.save(text, "", pugi::format_raw);
    _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.view().data()),
                                            text.view().size(), nullptr));
    if (!_handle) {
        throw std::runtime_error(file.string() + " is not an SVG drawing");
    }
}

std::vector<Element> PropDrawing::parts() const {
    std::vector<Element> parts = Element(_document.document_element()).children();
    // Definitions draw nothing themselves, but they stay in the document for the parts that refer
    // to them.
    std::erase_if(parts, [](const Element& part) { return part.tag() == "defs"; });
    return parts;
}

PropDrawing::Patch PropDrawing::render(const Element& part, float pixelsPerUnit) const {
    const Vec size = (_viewBox.high - _viewBox.low) * pixelsPerUnit;
    // One more than the whole part leaves room for a fraction: 100.4 pixels need 101.
    Image image(floorToInt(size.x) + 1, floorToInt(size.y) + 1);
    // The viewport holds the whole drawing, so a part lands where it belongs and not at the
    // corner.
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!rsvg_handle_render_layer(RSVG_HANDLE(_handle.get()), image.canvas(), ("#" + part.text("id")).c_str(),
                                  &viewport, nullptr)) {
        part.fail("this part cannot be drawn");
    }
    return crop(image);
}

} // namespace rampiro::baker::track
