#pragma once

#include "framework/loading/LoadingOwner.hpp"
#include "framework/loading/loadinginfos/LoadingInfo.hpp"

namespace rampiro {

/// The handle on a chain of phases that fill one progress bar, each up to its end mark. PROGRESSIVE tells
/// that a phase has ended well; unless a listener then adds another, the chain completes. A phase that fails
/// gives ERROR instead, and the chain still completes.
class LoadingProgressiveInfo : public LoadingInfo {
public:
    explicit LoadingProgressiveInfo(bool startLoadings = true);

    /// Several entries load side by side. Throws std::invalid_argument for none.
    void addToProgression(const std::vector<LoadingId>& entries, double endMark);

    /// From 0 to 1, over the whole chain.
    double perc() const;

    /// The index of the phase that ended last.
    int phase() const { return static_cast<int>(_progressionProcessing) - 1; }

    /// Those of the latest phase.
    std::string key() const override;
    LoadingContent getContent() const override;

private:
    void phase_eventHandler(const LoadingEvent& event);
    void endPhase(std::string_view announcement, const LoadingEvent& ending);

    bool _startLoadings;
    std::shared_ptr<LoadingInfo> _loadingInfo;
    std::vector<double> _progressions;
    std::size_t _progressionProcessing = 0; ///< phases ended
    double _shareOfPhase = 0;
};

} // namespace rampiro
