#pragma once

#include "hosts/native/EnetLink.hpp"

namespace rampiro::desktop {

/// Where the two players of the messaging edition meet, as one of them sees it. The channel takes the UDP
/// port, and the inviter's own server the TCP port of the same number.
struct Invitation {
    /// Reads "HOST:PORT". The inviter may leave out the host, and give port 0 for any free one.
    static std::optional<Invitation> read(native::EnetLink::Role role, std::string_view address);

    /// Whether it can be typed after --code as it stands.
    static bool isCode(std::string_view text);

    std::string serverUrl() const;
    std::string friendsCommand() const;

    native::EnetLink::Role role;
    native::Endpoint endpoint;
    std::string code;
};

} // namespace rampiro::desktop
