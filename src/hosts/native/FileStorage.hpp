#pragma once

#include "platform/host/Host.hpp"

#include <filesystem>

namespace rampiro::native {

/// Stores as files of one folder, which is made when first needed. Only their owner can read them. A write
/// returns when it has reached the disk.
class FileStorage : public Storage {
public:
    using Report = std::function<void(const std::string& line)>;

    FileStorage(std::filesystem::path folder, Report report)
        : _folder(std::move(folder)), _report(std::move(report)) {}

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    std::filesystem::path pathOf(const std::string& name) const { return _folder / (name + ".json"); }

    std::filesystem::path _folder;
    Report _report;
};

} // namespace rampiro::native
