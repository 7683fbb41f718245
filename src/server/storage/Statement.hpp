#pragma once

#include "server/Moment.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rampiro::server {

/// One SQL statement, and the row that it has reached. Columns count from 0, parameters from 1.
/// It must not outlive its transaction. Every failure throws std::runtime_error.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql);

    void bind(int parameter, std::int64_t value);
    void bind(int parameter, std::string_view value);
    void bind(int parameter, Moment value) { bind(parameter, value.time_since_epoch().count()); }

    /// Moves to the next row; false when there is none.
    bool next();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    Moment moment(int column) const { return Moment(std::chrono::seconds(integer(column))); }

private:
    void check(int result) const;

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

} // namespace rampiro::server
