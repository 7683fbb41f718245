/*
 * Keeps the game's stores in a map, where a test can put texts before the game reads them and look
 * at what it wrote.
 */
#pragma once

#include "platform/host/Host.hpp"

namespace rampiro::headless {

/// Stores that a test can fill and read.
class MemoryStorage : public Storage {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> textsSetAside;
    int writeCount = 0;

    std::optional<std::string> read(const std::string& name) override {
        const auto found = texts.find(name);
        return found != texts.end() ? std::optional(found->second) : std::nullopt;
    }

    void write(const std::string& name, const std::string& text) override {
        texts[name] = text;
        ++writeCount;
    }

    // Extracting a name that is not there gives an empty node, whose insertion does nothing.
    void setAside(const std::string& name) override { textsSetAside.insert(texts.extract(name)); }
};

} // namespace rampiro::headless
