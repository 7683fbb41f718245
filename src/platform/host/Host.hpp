#pragma once

#include "platform/data/Xml.hpp"
#include "platform/host/Audio.hpp"
#include "platform/host/Graphics.hpp"
#include "platform/host/Http.hpp"
#include "platform/host/System.hpp"

namespace rampiro {

/// Named texts that outlive the run. The host reports its own failures, and the game goes on.
class Storage {
public:
    virtual ~Storage() = default;

    /// The last text written, or none.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    /// A kill at any moment leaves the old text or the new.
    virtual void write(const std::string& name, const std::string& text) = 0;

    /// Keeps a text that makes no sense under another name, so that the next write does not destroy it.
    virtual void setAside(const std::string& name) = 0;
};

class XmlReader {
public:
    virtual ~XmlReader() = default;

    /// The one root element of a well-formed document, with its white-space-only texts left out. None for
    /// anything else, and for elements nested deeper than Xml::MAX_DEPTH.
    virtual std::optional<Xml> read(std::string_view document) = 0;
};

class Digest {
public:
    virtual ~Digest() = default;

    /// 32 lower-case hexadecimal digits.
    virtual std::string md5(std::string_view bytes) = 0;
};

/// All that the platform asks of a machine, apart from the Surface that a host hands to Stage::render.
struct Host {
    System& system;
    Fonts& fonts;
    Pictures& pictures;
    Audio& audio;
    Http& http;
    Storage& storage;
    XmlReader& xml;
    Digest& digest;
};

} // namespace rampiro
