/*
 * Fixtures for tests that work through the screens. They build a host for an edition, language and
 * screen size, start the game on it through a Robot before the test body runs, and compose the
 * paths by which tests reach the players' panels.
 */
#pragma once

#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "robot/Robot.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {

/// The game, started and standing at its home screen.
class ScreenTest : public HeadlessTest {
protected:
    explicit ScreenTest(Edition edition = Edition::AndroidTablet, std::string language = "en",
                        Size screen = headless::HeadlessOptions{}.stageSize)
        : HeadlessTest(Robot::hostFor(edition, std::move(language), screen)) {
        robot.start({.edition = edition}, false);
    }

    template <typename Class>
    Class& part(std::string_view path) const {
        // The cast is to a reference, so a part of another class throws std::bad_cast.
        return dynamic_cast<Class&>(robot.part(path));
    }

    static std::string panel(int playerId, std::string_view inner) {
        return "playerOptions/player" + std::to_string(playerId) + "Panel/" + std::string(inner);
    }

    static std::string block(int playerId, std::string_view inner) {
        return panel(playerId, "playerData/" + std::string(inner));
    }

    Robot robot{host};
};

class PhoneScreenTest : public ScreenTest {
protected:
    PhoneScreenTest() : ScreenTest(Edition::IosPhone) {}
};

} // namespace rampiro
