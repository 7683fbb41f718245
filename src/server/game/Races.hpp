#pragma once

#include "server/game/Race.hpp"
#include "server/storage/Transaction.hpp"

#include <optional>
#include <vector>

namespace rampiro::server {

/// The stored races, as seen from one transaction. A player's race is opened under a token and finished
/// later; finishing enters it in the charts.
class Races {
public:
    Races(Transaction& transaction, Moment now) : _transaction(transaction), _now(now) {}

    /// Returns the race's id. Only a built-in race has an empty token.
    std::int64_t open(const Race& race, const std::string& token);
    void finish(const Race& race);

    void replaceBuiltIn(const std::vector<Race>& races);

    std::optional<Race> withToken(const std::string& token);
    std::optional<Race> finishedWithId(std::int64_t id);

private:
    Transaction& _transaction;
    Moment _now;
};

} // namespace rampiro::server
