#pragma once

#include "platform/core/Tracked.hpp"

#include <optional>
#include <string>

namespace rampiro {

/// A host's line to the one other player of the messaging edition. Messages arrive whole, once and in order,
/// until the line is closed; it is never opened again. Nothing here blocks.
class PeerLink : public Tracked {
public:
    struct Arrival {
        enum class Kind {
            Opened,
            Message,
            Closed, ///< the other has said goodbye
            Lost,   ///< the other has not been heard for too long, and may be thinking the same
            Failed, ///< it never opened
        };

        Kind kind;
        std::string text; ///< the message, or the reason for a failure in words fit for the player
    };

    virtual bool isInviter() const = 0;

    /// Dropped while the line is not open.
    virtual void send(const std::string& message) = 0;

    /// The next thing that has happened. The line stays alive only while this is called often.
    virtual std::optional<Arrival> receive() = 0;
};

} // namespace rampiro
