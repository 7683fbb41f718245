/*
 * Joins pairs into a query, splits a query into a table and cuts a single pair out of one, all as
 * plain text.
 */
#include "framework/net/QueryStringUtil.hpp"

#include "platform/core/Strings.hpp"

namespace rampiro {

std::string QueryStringUtil::createQueryString(const GetPairs& pairs, bool withQuestionMark) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        query += (query.empty() ? "" : "&") + name + "=" + value;
    }
    // Without pairs there is no lone "?" either, so the result can be appended to any address as
    // it is.
    return withQuestionMark && !query.empty() ? "?" + query : query;
}

std::optional<std::map<std::string, std::string>> QueryStringUtil::parseQueryString(std::string_view text) {
    const std::size_t mark = text.rfind('?');
    const std::vector<std::string> pieces =
        split(mark == std::string_view::npos ? text : text.substr(mark + 1), '&');
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    std::map<std::string, std::string> table;
    // A piece that does not split into two sides gets an empty value, and a repeated name keeps
    // its last one: "a=1&b&a=2" gives a "2" and b "".
    for (const std::string& piece : pieces) {
        const std::vector<std::string> sides = split(piece, '=');
        table[piece.substr(0, piece.find('='))] = sides.size() == 2 ? sides[1] : "";
    }
    return table;
}

std::string QueryStringUtil::removeQueryStringVar(std::string query, const std::string& name,
                                                  const std::string& value) {
    const std::string pair = name + "=" + value;
    if (const std::size_t place = query.find(pair); place != std::string::npos) {
        query.erase(place, pair.size());
    }
    // The erased pair leaves its separator behind: "a=1&b=2&c=3" without b=2 is "a=1&&c=3" here.
    // At either end a single "&" remains instead.
    if (const std::size_t gap = query.find("&&"); gap != std::string::npos) {
        query.erase(gap, 1);
    }
    if (query.starts_with('&')) {
        query.erase(0, 1);
    }
    if (query.ends_with('&')) {
        query.pop_back();
    }
    return query;
}

} // namespace rampiro
