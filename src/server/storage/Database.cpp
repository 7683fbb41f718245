#include "server/storage/Database.hpp"

#include "server/storage/Schema.hpp"
#include "server/storage/Transaction.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

namespace rampiro::server {
namespace {

constexpr int PATIENCE_MS = 5000; // for another process's transaction
constexpr int RETRY_MS = 5;

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // It holds the users' addresses and password hashes. SQLite gives its journals the same permissions.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errstr(result));
    }
    sqlite3_busy_timeout(connection, PATIENCE_MS);
    useWriteAheadLog();
    Statement(connection, "PRAGMA synchronous = FULL").next();
    Statement(connection, "PRAGMA cache_size = -16384").next(); // in KiB: room for the charts

    Transaction transaction(*this, Transaction::Access::Write);
    for (const char* definition : SCHEMA) {
        transaction.run(definition);
    }
    transaction.commit();
}

// When two processes make the file at the same moment, this is the one step at which SQLite does not wait.
void Database::useWriteAheadLog() {
    for (int waited = 0; waited < PATIENCE_MS; waited += sqlite3_sleep(RETRY_MS)) {
        if (sqlite3_exec(_connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) !=
            SQLITE_BUSY) {
            return;
        }
    }
}

} // namespace rampiro::server
