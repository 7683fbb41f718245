#pragma once

#include "com/project/buttons/SharedButton.hpp"

namespace rampiro {

/// The shared button that leads back, or out of the race when the race overlay has borrowed it.
class BackButton : public SharedButton {
public:
    explicit BackButton(const Placement& placement);

private:
    void writeCaptions(std::string_view address) override;
    void firedHandler();
};

} // namespace rampiro
