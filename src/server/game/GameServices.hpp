#pragma once

#include "server/Moment.hpp"
#include "server/http/Call.hpp"
#include "server/storage/Database.hpp"

#include <optional>

namespace rampiro::server {

/// The services under /core/, which answer JSON: game records, charts, ghosts, the name check and notices.
class GameServices {
public:
    GameServices(Database& database, std::filesystem::path noticesFile)
        : _database(database), _noticesFile(std::move(noticesFile)) {}

    /// Nothing when the path is not one of these services.
    std::optional<Reply> answer(const Call& call, Moment now) const;

private:
    Database& _database;
    std::filesystem::path _noticesFile;
};

} // namespace rampiro::server
