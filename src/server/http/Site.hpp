#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rampiro::server {

/// The web page's folder. No address leads out of it, whether by ".." or through a link.
class Site {
public:
    /// Throws when the folder does not exist.
    explicit Site(const std::filesystem::path& folder);

    /// The plain file at a request's unescaped path, if there is one. A folder stands for its index.html.
    std::optional<std::filesystem::path> find(std::string_view path) const;

    static const char* contentType(const std::filesystem::path& file);

private:
    std::filesystem::path _folder;
};

} // namespace rampiro::server
