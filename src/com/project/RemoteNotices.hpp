#pragma once

#include "com/project/Notice.hpp"
#include "platform/core/Tracked.hpp"

#include <optional>
#include <set>
#include <string_view>

namespace rampiro {

class LoadingEvent;

/// The game server's notices, at most one for each screen of the game flow. They are fetched once a run and
/// kept in the local store "remoteNotices" with their counters, so a new one first shows at a later check.
class RemoteNotices : public Tracked {
public:
    /// Counts a visit to an address. When a notice is due there, it counts as shown from now on.
    std::optional<Notice> check(std::string_view address);

    /// Asks the server, unless it has answered in this run.
    void readAlertFromRemote();

private:
    void notice_loadingEventHandler(const LoadingEvent& event);

    /// The addresses and ids of those shown in this run.
    std::set<std::pair<std::string, std::string>> _alertAppeared;
};

} // namespace rampiro
