#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace rampiro::baker {

/// Throws std::runtime_error with `name` and the line when the text is not well-formed.
pugi::xml_document parseXml(std::string_view text, const std::string& name);

} // namespace rampiro::baker
