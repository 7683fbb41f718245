/*
 * Splits an address at its first "?" into a base and a list of pairs.
 */
#include "framework/net/URLUtil.hpp"

#include "platform/core/Strings.hpp"

#include <stdexcept>

namespace rampiro {

SplitUrl URLUtil::splitUrl(std::string_view address) {
    const std::vector<std::string> halves = split(address, '?');
    SplitUrl parts{std::string(address.substr(0, address.find('?'))), {}};
    if (halves.size() < 2) {
        return parts;
    }
    for (const std::string& pair : split(halves[1], '&')) {
        const std::vector<std::string> sides = split(pair, '=');
        if (sides.size() != 2) {
            throw std::invalid_argument("[URLUtil] bad url");
        }
        // A list keeps order and repeated names: "page?a=1&a=2" gives "page" and two pairs named
        // a.
        parts.pairs.push_back({sides[0], sides[1]});
    }
    return parts;
}

} // namespace rampiro
