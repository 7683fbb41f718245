/*
 * Gathers several loadings into one stream of events. follow gives each item a LoadingInfo handle
 * of its own, and member_eventHandler turns what the handles report into the group's events: INIT
 * once, PROGRESS as a sum, ERROR for each failure, and COMPLETE when no member is pending.
 */
#include "framework/loading/loadinginfos/LoadingMoreInfo.hpp"

#include <algorithm>

namespace rampiro {

std::shared_ptr<LoadingMoreInfo> LoadingMoreInfo::follow(const std::vector<LoadingItem*>& items) {
    auto group = std::make_shared<LoadingMoreInfo>();
    // Several members may fail, so ERROR has to be repeatable, unlike INIT and COMPLETE.
    group->_eventsCantReDispatch.erase(LoadingEvent::ERROR);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The listener below captures the index, since push_back may move the members and leave a
        // reference dangling. The items must not be null.
        group->_members.push_back({LoadingInfo::follow(*items[i])});
        // The members' subscriptions own the group until the last of them has ended.
        group->_members[i].info->addEventListeners(
            [group, i](const LoadingEvent& event) { group->member_eventHandler(group->_members[i], event); });
    }
    return group;
}

std::vector<std::string> LoadingMoreInfo::keys() const {
    std::vector<std::string> keys;
    for (const Member& member : _members) {
        keys.push_back(member.info->key());
    }
    return keys;
}

LoadingContent LoadingMoreInfo::getContent() const {
    LoadingContent content;
    for (const Member& member : _members) {
        content.members.push_back(member.outcome == Member::Outcome::Completed ? member.info->getContent()
                                                                               : LoadingContent());
    }
    return content;
}

void LoadingMoreInfo::member_eventHandler(Member& member, const LoadingEvent& event) {
    if (event.type() == LoadingEvent::INIT) {
        relay(event.copy());
    } else if (event.type() == LoadingEvent::PROGRESS) {
        member.progress = event.copy();
        announceProgress();
    } else if (event.type() == LoadingEvent::COMPLETE) {
        member.outcome = Member::Outcome::Completed;
        completeWhenAllHaveEnded();
    } else {
        member.outcome = Member::Outcome::Failed;
        // Zero of zero takes the failed member out of the sums and keeps it from holding back
        // announceProgress.
        member.progress = LoadingEvent::progress(0, 0);
        relay(LoadingEvent::memberError(member.info->key()));
        completeWhenAllHaveEnded();
    }
}

void LoadingMoreInfo::announceProgress() {
    double loaded = 0;
    double total = 0;
    for (const Member& member : _members) {
        if (!member.progress) {
            // A total without every member would be too small: 30 of 100 and 50 of 300 give 80 of
            // 400, but only once both have reported.
            return;
        }
        loaded += member.progress->bytesLoaded();
        total += member.progress->bytesTotal();
    }
    relay(LoadingEvent::progress(loaded, total));
}

void LoadingMoreInfo::completeWhenAllHaveEnded() {
    if (std::none_of(_members.begin(), _members.end(),
                     [](const Member& member) { return member.outcome == Member::Outcome::Pending; })) {
        relay(LoadingEvent(LoadingEvent::COMPLETE));
    }
}

} // namespace rampiro
