#pragma once

#include "platform/data/Json.hpp"

#include <vector>

namespace rampiro {

/// One recorded race of a chart or a search.
struct ChartEntry {
    int position = 0;
    std::string nick;
    int time = 0; ///< milliseconds
    std::string gameId;
};

/// A reply of the chart and search services.
struct Chart {
    std::vector<ChartEntry> list;
    std::optional<ChartEntry> currentUser; ///< the asking player's best, wherever it ranks

    /// Reads no more than `rows` entries. None when the list or one of those entries is not whole.
    static std::optional<Chart> read(const Json& results, std::size_t rows);
};

} // namespace rampiro
