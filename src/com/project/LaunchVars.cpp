/*
 * Keeps the parameters that the launching page passed in, and reads the query of the page's own
 * address on demand.
 */
#include "com/project/LaunchVars.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {
namespace {

// For "page?a=1&b" the result maps a to "1" and b to no value. When a name occurs twice, the later
// pair wins.
std::optional<LaunchVars::Query> queryOf(const std::string& address) {
    const std::size_t mark = address.find('?');
    if (mark == std::string::npos) {
        return std::nullopt;
    }
    std::string pairs = address.substr(mark);
    std::erase(pairs, '?');

    LaunchVars::Query query;
    for (const std::string& pair : split(pairs, '&')) {
        const std::vector<std::string> sides = split(pair, '=');
        query[pair.substr(0, pair.find('='))] = sides.size() > 1 ? std::optional(sides[1]) : std::nullopt;
    }
    return query;
}

} // namespace

void LaunchVars::store(const Parameters& parameters) {
    for (const auto& [name, value] : parameters) {
        if (name == "mainModuleUrl") {
            mainModuleUrl = value;
        } else {
            varsUnknown[name] = value;
        }
    }
}

const std::optional<LaunchVars::Query>& LaunchVars::getQueryStringObject(bool refresh) {
    if (refresh || !queryStringObject) {
        // Without an address the earlier query stays, even on a refresh. An address without a
        // query stores none, so the next call asks the page again.
        if (const auto address = Runtime::current().host().system.callPage("window.location.href.toString")) {
            queryStringObject = queryOf(*address);
        }
    }
    return queryStringObject;
}

} // namespace rampiro
