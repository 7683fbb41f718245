#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;

namespace rampiro::server {

/// The server's one SQLite file, used through Transaction from any thread. Other processes may have the
/// same file open. Whatever has been committed is on the disk.
class Database {
public:
    /// Makes the folder, the file and the tables if they are missing. Throws when it cannot.
    explicit Database(const std::filesystem::path& file);

private:
    friend class Transaction;

    void useWriteAheadLog();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _inUse;
};

} // namespace rampiro::server
