#pragma once

#include "platform/host/PeerLink.hpp"

#include <cstdint>
#include <memory>

namespace rampiro::native {

struct Endpoint {
    std::string host; ///< a name or an IPv4 address; empty for every address of this machine
    std::uint16_t port = 0;
};

/// The line between two players, over UDP. The inviting side listens, and lets in the first caller who knows
/// the invitation's code and nobody after. Nothing is encrypted.
class EnetLink : public PeerLink {
public:
    enum class Role { Inviter, Invited };

    static constexpr std::size_t LONGEST_CODE = 64;

    /// Easy to read out, and too many to guess.
    static std::string randomCode();

    /// Port 0 listens on any free one. Throws std::runtime_error, in words fit for the player.
    EnetLink(Role role, const Endpoint& endpoint, std::string code);

    /// Tells the other, who need then not wait to find out.
    ~EnetLink() override;

    std::uint16_t port() const;

    bool isInviter() const override { return _role == Role::Inviter; }
    void send(const std::string& message) override;
    std::optional<Arrival> receive() override;

private:
    struct Session;

    Role _role;
    std::unique_ptr<Session> _session;
};

} // namespace rampiro::native
