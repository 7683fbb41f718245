#include "server/storage/Transaction.hpp"

#include <sqlite3.h>

namespace rampiro::server {

Transaction::Transaction(Database& database, Access access)
    : _lock(database._inUse), _connection(database._connection.get()) {
    // A reader that turned writer later would fail at once, instead of waiting, behind another process.
    run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (sqlite3_get_autocommit(_connection) == 0) {
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::int64_t Transaction::lastInsertedId() const {
    return sqlite3_last_insert_rowid(_connection);
}

void Transaction::commit() {
    run("COMMIT");
}

} // namespace rampiro::server
