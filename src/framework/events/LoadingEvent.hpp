#pragma once

#include "framework/loading/LoadingContent.hpp"
#include "platform/events/Event.hpp"

namespace rampiro {

class LoadingInfo;
class LoadingProgressiveInfo;

/// A step of a loading, of a group of them or of a chain.
class LoadingEvent : public Event {
public:
    static constexpr std::string_view INIT = "loadingEventInit";
    static constexpr std::string_view PROGRESS = "loadingEventProgress";
    static constexpr std::string_view COMPLETE = "loadingEventComplete"; ///< parts of a group may have failed
    static constexpr std::string_view ERROR = "loadingEventError";
    static constexpr std::string_view PROGRESSIVE = "loadingEventProgressive"; ///< a chain's phase has ended

    explicit LoadingEvent(std::string_view type, const LoadingProgressiveInfo* percentageSource = nullptr);

    static LoadingEvent progress(double loaded, double total,
                                 const LoadingProgressiveInfo* percentageSource = nullptr);

    /// A group's ERROR, for the member with that key.
    static LoadingEvent memberError(std::string key);

    /// Only PROGRESS has byte counts: on any other type these throw std::logic_error.
    double bytesLoaded() const;
    double bytesTotal() const;
    void setBytesLoaded(double bytes);
    void setBytesTotal(double bytes);

    /// From 0 to 1: the share of the bytes, or of the whole chain.
    double perc() const;

    /// The handle that announced the event; null for an item that is heard directly.
    LoadingInfo* info() const;

    /// Of the one loading that the event is about; empty for a chain, and for a group unless it is an ERROR.
    std::string key() const;

    /// Of a group's members; else key() alone, when there is one.
    std::vector<std::string> keys() const;

    LoadingContent getContent() const;

    /// The same type and byte counts, from nobody yet.
    LoadingEvent copy() const;
    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    void requireProgress(std::string_view member) const;

    WeakRef<const LoadingProgressiveInfo> _percentageSource;
    double _bytesLoaded = 0;
    double _bytesTotal = 0;
    std::string _failedKey;
};

} // namespace rampiro
