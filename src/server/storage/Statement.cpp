/*
 * Wraps a prepared SQLite statement: it is compiled on construction, given its parameters with
 * bind(), and stepped with next() before columns are read. Result codes go through check(), which
 * turns failures into exceptions.
 */
#include "server/storage/Statement.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace rampiro::server {

Statement::Statement(sqlite3* connection, const char* sql)
    : _connection(connection), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    _statement.reset(prepared);
}

void Statement::bind(int parameter, std::int64_t value) {
    check(sqlite3_bind_int64(_statement.get(), parameter, value));
}

void Statement::bind(int parameter, std::string_view value) {
    // SQLite would store a null pointer as NULL, and an empty view may hold one. SQLITE_TRANSIENT
    // makes SQLite copy the text, so the caller's may go away.
    check(sqlite3_bind_text(_statement.get(), parameter, value.empty() ? "" : value.data(),
                            static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool Statement::next() {
    const int result = sqlite3_step(_statement.get());
    check(result);
    return result == SQLITE_ROW;
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Statement::text(int column) const {
    const unsigned char* first = sqlite3_column_text(_statement.get(), column);
    // The size is asked for after the text, so it counts the bytes of the converted form. NULL
    // reads as an empty string; isNull() tells them apart.
    return {first, first + sqlite3_column_bytes(_statement.get(), column)};
}

void Statement::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // The message belongs to the connection's latest call, so a result must be checked before
        // another call is made.
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection));
    }
}

} // namespace rampiro::server
