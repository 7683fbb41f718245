#pragma once

#include "com/project/buttons/SharedButton.hpp"

namespace rampiro {

/// The shared button that leads on. It acts only at full opacity; REFUSED_ALPHA marks it refused.
class AheadButton : public SharedButton {
public:
    explicit AheadButton(const Placement& placement);

    /// Whether the notice on show wants this button.
    bool showOnAlert = false;

    /// While it is not empty, a press opens it instead of moving on.
    std::string alertLink;

private:
    void writeCaptions(std::string_view address) override;
    void firedHandler();
};

} // namespace rampiro
