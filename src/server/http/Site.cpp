/*
 * Maps a request's path to a file below one folder, and a file to its content type. The
 * constructor resolves the folder once; find() resolves each candidate in the same way, so that
 * the two can be compared part by part.
 */
#include "server/http/Site.hpp"

#include <algorithm>

namespace rampiro::server {
namespace {

namespace fs = std::filesystem;

// Compared exactly, dot and case included: ".PNG" gets the fallback type.
constexpr std::pair<const char*, const char*> CONTENT_TYPES[] = {
    {".css", "text/css; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".ico", "image/x-icon"},
    {".jpg", "image/jpeg"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".ogg", "audio/ogg"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ttf", "font/ttf"},
    {".txt", "text/plain; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".webmanifest", "application/manifest+json"},
    {".webp", "image/webp"},
    {".woff2", "font/woff2"},
};

} // namespace

Site::Site(const fs::path& folder) : _folder(fs::canonical(folder)) {}

std::optional<fs::path> Site::find(std::string_view path) const {
    // The system calls would stop reading the path at a null character.
    if (path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::error_code error;
    // Appending an absolute path would replace the folder, so the leading slash has to go.
    fs::path file = _folder / fs::path(path).relative_path();
    if (fs::is_directory(file, error)) {
        file /= "index.html";
    }
    // Resolved only after index.html is added, because that may itself be a link.
    file = fs::canonical(file, error);
    // Whole path parts are compared: /srv/site-old does not pass for /srv/site, as it would with a
    // string prefix.
    const bool inside = !error && std::ranges::mismatch(_folder, file).in1 == _folder.end();
    return inside && fs::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

const char* Site::contentType(const fs::path& file) {
    for (const auto& [extension, type] : CONTENT_TYPES) {
        if (file.extension() == extension) {
            return type;
        }
    }
    return "application/octet-stream";
}

} // namespace rampiro::server
