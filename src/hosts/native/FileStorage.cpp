/*
 * Keeps each name as a file that is replaced whole: write() fills a draft, syncs it and renames it
 * over the old file, so readers find the old text or the new. System errors are reported as a line
 * instead of thrown. A file that exists but cannot be read is moved aside, where a later write
 * does not replace it.
 */
#include "hosts/native/FileStorage.hpp"

#include "hosts/native/File.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace rampiro::native {

namespace fs = std::filesystem;

std::optional<std::string> FileStorage::read(const std::string& name) {
    try {
        return File(pathOf(name), O_RDONLY).readAll();
    } catch (const std::system_error& error) {
        // A name that has no file yet is no failure and is not reported.
        if (error.code() != std::errc::no_such_file_or_directory) {
            setAside(name);
        }
        return std::nullopt;
    }
}

void FileStorage::write(const std::string& name, const std::string& text) {
    const fs::path path = pathOf(name);
    const fs::path draftPath = fs::path(path) += ".new";
    try {
        makePrivateFolder(_folder);
        // Two games that share the folder would otherwise write into one draft.
        const File folder(_folder, O_RDONLY | O_DIRECTORY);
        folder.lock();
        const File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        draft.write(text);
        draft.sync();
        fs::rename(draftPath, path);
        // The rename changes the folder, which needs its own sync to reach the disk.
        folder.sync();
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(draftPath, ignored);
        _report("Cannot save " + path.string() + ": " + error.code().message());
    }
}

void FileStorage::setAside(const std::string& name) {
    const fs::path path = pathOf(name);
    std::error_code error;
    fs::path aside;
    // Takes the first free number, so files set aside earlier are kept.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(path) += ".unreadable-" + std::to_string(number);
    }
    fs::rename(path, aside, error);
    _report("Cannot read " + path.string() +
            (error ? ": " + error.message() : "; it is kept as " + aside.filename().string()));
}

} // namespace rampiro::native
