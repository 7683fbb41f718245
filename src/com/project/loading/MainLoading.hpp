#pragma once

#include "platform/display/Sprite.hpp"

namespace rampiro {

/// A progress display: its `bar` grows along its `groove`, with a `car` riding on the end.
class MainLoading : public Sprite {
public:
    explicit MainLoading(const Placement& placement);

    /// From 0 to 1.
    double perc() const { return _perc; }
    void setPerc(double perc);

private:
    double _perc = 0;
};

} // namespace rampiro
