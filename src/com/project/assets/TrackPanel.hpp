#pragma once

#include "com/project/buttons/MultiIOButton.hpp"

namespace rampiro {

/// A button that announces one track as chosen. It ignores releases until it has been enabled.
class TrackPanel : public MultiIOButton {
public:
    explicit TrackPanel(const Placement& placement,
                        const ButtonSettings& settings = ButtonDispatcher::defaultSettings);

    bool enable() const { return _enable; }
    void setEnable(bool enable);

    std::string trackName() const;
    void setTrackName(std::string_view trackName);

    int trackId = 0;
    int numberOfRails = 0;
    bool selected = false;

protected:
    void mouseUpHandler(const ButtonEvent& event) override;

private:
    void firedHandler();

    bool _enable = false;
};

} // namespace rampiro
