#pragma once

#include "server/storage/Database.hpp"
#include "server/storage/Statement.hpp"

namespace rampiro::server {

/// Sole use of the database, within this process, for as long as it lives. Unless it is committed it leaves
/// no trace, so a call that is refused half-way stores nothing. Values reach the SQL only as parameters.
class Transaction {
public:
    enum class Access : std::uint8_t { Read, Write };

    Transaction(Database& database, Access access);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// The statement stands before its first row.
    template <class... Values>
    Statement query(const char* sql, const Values&... values) {
        Statement statement(_connection, sql);
        [[maybe_unused]] int parameter = 0;
        (statement.bind(++parameter, values), ...);
        return statement;
    }

    template <class... Values>
    void run(const char* sql, const Values&... values) {
        query(sql, values...).next();
    }

    std::int64_t lastInsertedId() const;
    void commit();

private:
    std::lock_guard<std::mutex> _lock;
    sqlite3* _connection;
};

} // namespace rampiro::server
