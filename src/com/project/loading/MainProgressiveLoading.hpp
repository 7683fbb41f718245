#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/events/LoadingEvent.hpp"
#include "framework/loading/LoadingOptions.hpp"

namespace rampiro {

class TopLevel;

/// The one download that a run begins with: the outermost module's own and, under a loader, the main module's
/// after it. When all went well it announces TopLevelEvent::MAIN_LOADED.
class MainProgressiveLoading : public StaticOnly<MainProgressiveLoading> {
public:
    /// Every root calls it; only the first call counts.
    static void start();

    /// Adds the phase that fills the bar.
    static void addMainLoading(const ProgressiveOptions& options);

    static void clear() {}
    static std::string toString() { return "[Class MainProgressiveLoading]"; }

private:
    static void watchOwnDownload(const std::string& id, TopLevel& root);
    static void progressiveloading(const LoadingEvent& event);
    static void fetchMainModule(LoadingProgressiveInfo& chain);

    static inline bool started = false;
};

} // namespace rampiro
