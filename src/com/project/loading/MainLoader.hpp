#pragma once

#include "framework/core/TopLevel.hpp"

namespace rampiro {

/// The root of the small module that starts first. It shows the main module's download and then takes that
/// module's root in as its own child.
class MainLoader : public TopLevel {
public:
    explicit MainLoader(const Placement& placement);

    /// From 0 to 1.
    void setLoadingPerc(double perc);

private:
    void TopLevel_mainLoadedHandler();
};

} // namespace rampiro
