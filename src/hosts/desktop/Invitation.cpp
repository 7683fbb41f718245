/*
 * Turns an address typed on the command line into a checked meeting point, and that back into the
 * server's URL and the command a friend types. read() leaves the code empty; the caller must fill
 * it in, and put a real port in place of 0, before friendsCommand() is of use.
 */
#include "hosts/desktop/Invitation.hpp"

#include "platform/core/Strings.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <limits>

namespace rampiro::desktop {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

/// The first by which another machine might reach this one.
std::string ownAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return LOOPBACK;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        // Both flags are tested at once: running must be set and loopback clear.
        const bool leadsOut = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (leadsOut && each->ifa_addr != nullptr && each->ifa_addr->sa_family == AF_INET) {
            std::array<char, INET_ADDRSTRLEN> text{};
            const in_addr& address = reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr;
            return inet_ntop(AF_INET, &address, text.data(), text.size());
        }
    }
    return LOOPBACK;
}

} // namespace

std::optional<Invitation> Invitation::read(native::EnetLink::Role role, std::string_view address) {
    const std::size_t colon = address.find(':');
    const bool hasHost = colon != std::string_view::npos;
    const std::string host(hasHost ? address.substr(0, colon) : "");
    // Without a colon the whole text is the port: "4040" gives an empty host and 4040. Text that
    // is no number becomes -1, which is refused below.
    const int port = parseInteger(hasHost ? address.substr(colon + 1) : address).value_or(-1);

    const bool isComplete = role == native::EnetLink::Role::Inviter || (!host.empty() && port != 0);
    // The range is checked before the cast, which would turn 65537 into 1.
    if (!isComplete || port < 0 || port > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    return Invitation{role, {host, static_cast<std::uint16_t>(port)}};
}

bool Invitation::isCode(std::string_view text) {
    // Unsigned, because std::isalnum is undefined for most negative values.
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) != 0 || letter == '-' || letter == '_';
    };
    return !text.empty() && text.size() <= native::EnetLink::LONGEST_CODE &&
           std::ranges::all_of(text, isPlain);
}

std::string Invitation::serverUrl() const {
    // Only an inviter can have no host, and their server runs on this same machine, so loopback
    // reaches it.
    return "http://" + (endpoint.host.empty() ? LOOPBACK : endpoint.host) + ":" +
           std::to_string(endpoint.port);
}

std::string Invitation::friendsCommand() const {
    return "rampiro --edition messenger --join " + (endpoint.host.empty() ? ownAddress() : endpoint.host) +
           ":" + std::to_string(endpoint.port) + " --code " + code;
}

} // namespace rampiro::desktop
