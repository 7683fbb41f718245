#pragma once

#include "com/project/sections/Section.hpp"

namespace rampiro {

class LoadingEvent;
class TextField;

/// The wait between choosing an opponent and racing. It fetches the opponent's race into player slot 2 and
/// moves on by itself; when that fails, it offers the way back.
class GhostLoading : public Section {
public:
    explicit GhostLoading(const Placement& placement);

    void show(std::string_view address) override;
    void hide() override;

private:
    void _loadGhostReplay();
    void loadingEventHandler(const LoadingEvent& event);

    TextField& _loadingText;
    DisplayObject& _ghostCar;
};

} // namespace rampiro
