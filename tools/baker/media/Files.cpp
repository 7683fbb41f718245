/*
 * Reads and writes whole files as byte strings and lists folders in sorted order. Writing first
 * compares the target with the new bytes through readFile and, if they differ, fills a draft and
 * renames it over the target.
 */
#include "baker/media/Files.hpp"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace rampiro::baker {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && readFile(file) == bytes) {
        return;
    }
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies in the target's own folder because a rename cannot cross file systems; the
    // random number keeps simultaneous writers apart.
    const Path draft = file.string() + "." + std::to_string(std::random_device{}()) + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk shows before the rename.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace rampiro::baker
