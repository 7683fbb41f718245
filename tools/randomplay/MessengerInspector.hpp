/*
 * Supplies the checks that Inspector leaves open, with a contestant as the driver.
 */
#pragma once

#include "randomplay/Inspector.hpp"
#include "robot/Contestant.hpp"

namespace rampiro::randomplay {

/// For the messaging edition.
class MessengerInspector : public Inspector {
public:
    explicit MessengerInspector(headless::HeadlessHost& host);

    bool hasRace() const override;
    void finishRace() override;

private:
    void checkRace() const override;
    bool canSetOut() const override;

    // Takes _host from the base class, which is built before this member.
    Contestant _robot{_host};
};

} // namespace rampiro::randomplay
