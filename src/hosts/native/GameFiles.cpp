/*
 * Reads files from the running program's folder and serves them through the HTTP handlers, as if
 * they had been downloaded.
 */
#include "hosts/native/GameFiles.hpp"

#include "hosts/native/File.hpp"

#include <fcntl.h>

namespace rampiro::native {

namespace fs = std::filesystem;

const fs::path& gameFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string readGameFile(std::string_view address) {
    const fs::path relative(address.substr(0, address.find('?')));
    if (relative.empty() || relative.is_absolute()) {
        throw std::runtime_error("it is not one of the game's files");
    }
    // The leading slash is a root that ".." cannot climb past: "../../a/b" becomes "/a/b", and
    // relative_path() takes the slash off again.
    const fs::path path = gameFolder() / ("/" / relative).lexically_normal().relative_path();
    try {
        return File(path, O_RDONLY).readAll();
    } catch (const std::system_error& error) {
        throw std::runtime_error(path.string() + ": " + error.code().message());
    }
}

void serveGameFile(const HttpRequest& request, const HttpHandlers& handlers) {
    if (request.purpose == HttpRequest::Purpose::Service) {
        handlers.failed("the address names no server");
        return;
    }
    std::string file;
    try {
        file = readGameFile(request.url);
    } catch (const std::runtime_error& error) {
        handlers.failed(error.what());
        return;
    }
    // Outside the try block, so an error thrown by a handler is not answered with failed().
    handlers.opened();
    handlers.progressed(file.size(), file.size());
    handlers.completed(std::move(file));
}

} // namespace rampiro::native
