#pragma once

#include "framework/loading/LoadingManager.hpp"

#include <utility>

namespace rampiro {

/// Notes the loading events that it hears, as in "Init Progress Complete".
class LoadingLog : public Tracked {
public:
    Listener listener() { return {this, &LoadingLog::note}; }
    std::string take() { return std::exchange(_heard, {}); }
    bool ended() const { return _heard.ends_with("Complete") || _heard.ends_with("Error"); }

    LoadingContent content;     ///< of the last COMPLETE
    std::string failedKey;      ///< of the last ERROR
    std::vector<double> shares; ///< of every PROGRESS

private:
    void note(const LoadingEvent& event) {
        _heard += (_heard.empty() ? "" : " ") + event.type().substr(std::string_view("loadingEvent").size());
        if (event.type() == LoadingEvent::COMPLETE) {
            content = event.getContent();
        } else if (event.type() == LoadingEvent::ERROR) {
            failedKey = event.key();
        } else if (event.type() == LoadingEvent::PROGRESS) {
            shares.push_back(event.perc());
        }
    }

    std::string _heard;
};

} // namespace rampiro
