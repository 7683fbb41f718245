#pragma once

#include "framework/loading/loadinginfos/LoadingInfo.hpp"

namespace rampiro {

/// The handle on a group of loadings. It announces an ERROR for each member that fails, and one COMPLETE
/// when all have ended, well or badly.
class LoadingMoreInfo : public LoadingInfo {
public:
    /// Starts none of them.
    static std::shared_ptr<LoadingMoreInfo> follow(const std::vector<LoadingItem*>& items);

    std::vector<std::string> keys() const;

    /// Of the member whose failure one of the group's ERRORs reports.
    static std::string getKeyByError(const LoadingEvent& error) { return error.key(); }

    /// A member that has failed or not ended yet has an empty place.
    LoadingContent getContent() const override;

private:
    struct Member {
        enum class Outcome { Pending, Completed, Failed };

        std::shared_ptr<LoadingInfo> info;
        std::optional<LoadingEvent> progress;
        Outcome outcome = Outcome::Pending;
    };

    void member_eventHandler(Member& member, const LoadingEvent& event);
    void announceProgress();
    void completeWhenAllHaveEnded();

    std::vector<Member> _members;
};

} // namespace rampiro
