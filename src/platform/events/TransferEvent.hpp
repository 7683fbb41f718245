#pragma once

#include "platform/events/Event.hpp"

namespace rampiro {

/// A step of a download, from a UrlLoader or a DisplayLoader. COMPLETE or one of the errors comes last.
class TransferEvent : public Event {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view INIT = "init"; ///< display loaders only: the content exists
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view SECURITY_ERROR = "securityError";

    explicit TransferEvent(std::string_view type, double loaded = 0, double total = 0)
        : Event(type), bytesLoaded(loaded), bytesTotal(total) {}

    double bytesLoaded;
    double bytesTotal; ///< 0 while it is not known
};

} // namespace rampiro
