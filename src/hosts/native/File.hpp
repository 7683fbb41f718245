#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace rampiro::native {

/// Makes a folder that only its owner can enter, unless it exists. Throws std::system_error.
void makePrivateFolder(const std::filesystem::path& path);

/// An open file or folder. Every step is checked, and throws std::system_error when it fails.
class File {
public:
    /// Takes the flags and the mode of open(2).
    File(const std::filesystem::path& path, int flags, mode_t mode = 0);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::string readAll() const;
    void write(std::string_view bytes) const;
    void sync() const;

    /// Waits until no other process holds the lock, and holds it until the file is closed.
    void lock() const;

private:
    int _descriptor;
};

} // namespace rampiro::native
