#pragma once

#include "platform/host/System.hpp"

namespace rampiro::native {

/// The facts of the game as a program on this machine, in English.
SystemFacts programFacts();

/// What every host that is a process of its own answers alike.
class NativeSystem : public System {
public:
    explicit NativeSystem(SystemFacts facts) : _facts(std::move(facts)) {}

    const SystemFacts& facts() const override { return _facts; }
    std::size_t privateMemory() const override;
    std::string callStack() const override;
    std::optional<std::string> callPage(std::string_view /*function*/) override { return std::nullopt; }

    void setModuleUrl(std::string url) { _facts.moduleUrl = std::move(url); }

private:
    SystemFacts _facts;
};

} // namespace rampiro::native
