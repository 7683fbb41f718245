/*
 * Wraps a POSIX descriptor so that failed opens, reads, writes, syncs and locks become
 * std::system_error. They all go through checked(), which repeats a call that a signal interrupted
 * and throws on any other error.
 */
#include "hosts/native/File.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace rampiro::native {

namespace {

template <typename Call>
auto checked(const Call& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

/// Getting a module's megabytes from the kernel page by page takes several times as long as reading them.
std::string roomFor(std::size_t size) {
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    std::string bytes;
    bytes.reserve(size);
    void* start = bytes.data();
    // std::align moves start up to a 2 MiB boundary and shortens length to match, or gives null
    // when no whole huge page fits. From 5 MiB that begin 1 MiB past a boundary, 4 MiB are
    // advised.
    if (std::size_t length = size; std::align(HUGE_PAGE, HUGE_PAGE, start, length) != nullptr) {
        madvise(start, length - length % HUGE_PAGE, MADV_HUGEPAGE);
    }
    // Filling the string first touches its pages, so the advice must come before.
    bytes.resize(size);
    return bytes;
}

} // namespace

void makePrivateFolder(const std::filesystem::path& path) {
    // True only when the folder was made, so an existing one keeps its permissions.
    if (std::filesystem::create_directories(path)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
}

File::File(const std::filesystem::path& path, int flags, mode_t mode)
    : _descriptor(checked([&] { return open(path.c_str(), flags | O_CLOEXEC, mode); })) {}

File::~File() {
    close(_descriptor);
}

std::string File::readAll() const {
    struct stat status {};
    checked([&] { return fstat(_descriptor, &status); });
    std::string bytes = roomFor(status.st_size);
    std::size_t filled = 0;
    // read() may give less than asked, so it is repeated until it gives 0. A file that shrank
    // after fstat() is cut to what was read.
    while (const auto count =
               checked([&] { return read(_descriptor, &bytes[filled], bytes.size() - filled); })) {
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

void File::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // The kernel may take only a part: after 6 of 10 bytes, the last 4 are tried again.
        bytes.remove_prefix(checked([&] { return ::write(_descriptor, bytes.data(), bytes.size()); }));
    }
}

void File::sync() const {
    checked([&] { return fsync(_descriptor); });
}

void File::lock() const {
    checked([&] { return flock(_descriptor, LOCK_EX); });
}

} // namespace rampiro::native
