#pragma once

#include "framework/net/URLUtil.hpp"

#include <map>
#include <optional>

namespace rampiro {

/// Builds and reads the query of an address. Nothing is escaped or unescaped.
class QueryStringUtil : public StaticOnly<QueryStringUtil> {
public:
    /// Empty without pairs.
    static std::string createQueryString(const GetPairs& pairs, bool withQuestionMark = false);

    /// Reads what follows the last "?"; none unless that holds an "&".
    static std::optional<std::map<std::string, std::string>> parseQueryString(std::string_view text);

    static std::string removeQueryStringVar(std::string query, const std::string& name,
                                            const std::string& value);
};

} // namespace rampiro
