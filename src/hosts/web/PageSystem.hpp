#pragma once

#include "hosts/web/Script.hpp"
#include "platform/host/System.hpp"

namespace rampiro::web {

/// The browser around the game, as page/system.js tells of it.
class PageSystem : public System {
public:
    explicit PageSystem(Script system);

    const SystemFacts& facts() const override { return _facts; }
    double clock() const override;
    std::int64_t date() const override;
    std::int64_t localTimeOffset() const override;
    std::size_t privateMemory() const override;
    std::string callStack() const override { return {}; }
    std::optional<std::string> callPage(std::string_view function) override;
    void trace(std::string_view line) override;
    void report(std::string_view line) override;
    bool open(const std::string& url, const std::string& window) override;
    void setTextInput(const std::optional<TextInput>& field) override;
    void setHandCursor(bool hand) override;

    /// Only the player can close a page.
    void exit(int /*code*/) override {}

private:
    Script _system;
    SystemFacts _facts;
    double _start;
};

} // namespace rampiro::web
