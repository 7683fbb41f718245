/*
 * Takes the player type and domain from the system facts and derives from them the one domain type
 * that the class's queries read. Until detect() has run, these values are empty.
 */
#include "framework/net/DomainAnalyzer.hpp"

#include "platform/core/Runtime.hpp"

#include <algorithm>

namespace rampiro {

void DomainAnalyzer::detect(const LoaderInfo& loaderInfo) {
    const SystemFacts& facts = Runtime::current().host().system.facts();
    _playerType = facts.playerType;
    _domain = facts.domain;
    // Tested before the address, since a program started from a file would otherwise count as
    // FILE.
    if (_playerType == "StandAlone" || _playerType == "External") {
        _domainType = PLAYER;
    } else if (loaderInfo.url.starts_with("file")) {
        _domainType = FILE;
    } else {
        _domainType = _domain == "localhost" ? LOCALHOST : WEB;
    }
}

// Compares whole names exactly, so a listed domain does not cover its subdomains.
bool DomainAnalyzer::checkDomains(const std::vector<std::string>& domains) {
    return std::find(domains.begin(), domains.end(), _domain) != domains.end();
}

} // namespace rampiro
