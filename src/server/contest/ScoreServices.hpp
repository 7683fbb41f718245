#pragma once

#include "server/Moment.hpp"
#include "server/http/Call.hpp"
#include "server/storage/Database.hpp"

#include <optional>

namespace rampiro::server {

/// The messaging edition's login and score services under /pellixServices/, which answer XML. Logging in
/// or registering sets a cookie, by which later calls know the user.
class ScoreServices {
public:
    explicit ScoreServices(Database& database) : _database(database) {}

    /// Nothing when the path is not one of these services.
    std::optional<Reply> answer(const Call& call, Moment now) const;

private:
    Database& _database;
};

} // namespace rampiro::server
