/*
 * Reads XML text into an Xml tree, or refuses it whole.
 */
#pragma once

#include "platform/host/Host.hpp"

namespace rampiro::native {

class PugiXmlReader : public XmlReader {
public:
    std::optional<Xml> read(std::string_view document) override;
};

} // namespace rampiro::native
