/*
 * Gathers five of the platform's host interfaces in one object that keeps a single handle to the
 * page's script, so the same instance can fill each of those places when the runtime's host is put
 * together.
 */
#pragma once

#include "hosts/web/Script.hpp"
#include "platform/host/Host.hpp"

namespace rampiro::web {

/// The services that only pass a call on to the page's script for it.
class PageServices : public Audio, public Http, public Storage, public XmlReader, public Digest {
public:
    explicit PageServices(Script page) : _page(std::move(page)) {}

    void prepare(const std::string& name, const SharedBytes& encoded) override;
    std::shared_ptr<SoundChannel> play(const std::string& name, const SharedBytes& encoded,
                                       const Playback& playback) override;

    void start(const HttpRequest& request, HttpHandlers handlers) override;

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

    // Shares its name with the storage `read`, and the argument's type picks between them; a bare
    // string literal would convert to either and so be ambiguous.
    std::optional<Xml> read(std::string_view document) override;
    std::string md5(std::string_view bytes) override;

private:
    Script _page;
};

} // namespace rampiro::web
