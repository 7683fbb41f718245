/*
 * Parses text with pugixml and turns the byte offset of a failure into a line number.
 */
#include "baker/media/Xml.hpp"

#include <algorithm>
#include <stdexcept>

namespace rampiro::baker {

pugi::xml_document parseXml(std::string_view text, const std::string& name) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(name + ":" + std::to_string(line) + ": " + result.description());
    }
    return document;
}

} // namespace rampiro::baker
