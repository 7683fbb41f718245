#pragma once

#include "server/Moment.hpp"
#include "server/storage/Database.hpp"

#include <string>

namespace rampiro::server {

using UserId = std::int64_t;

struct Registration {
    std::string username;
    std::string password;
    std::string email;
    std::string firstName;
    std::string surname;
};

/// The messaging edition's users and their logins. Neither a password nor a login token is stored, only
/// its hash. Every operation throws Refusal when it has no user to give.
class Accounts {
public:
    static constexpr std::chrono::seconds LOGIN_LIFETIME = std::chrono::days(30);

    explicit Accounts(Database& database) : _database(database) {}

    UserId add(const Registration& registration);
    UserId withPassword(const std::string& username, const std::string& password);

    /// Returns the token by which the user is known from now on.
    std::string logIn(UserId user, Moment now);
    UserId withToken(std::string_view token, Moment now);

private:
    Database& _database;
};

} // namespace rampiro::server
