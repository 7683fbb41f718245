#include "GameTest.hpp"
#include "com/project/Vars.hpp"
#include "hosts/native/GameFiles.hpp"
#include "platform/core/Strings.hpp"
#include "platform/data/Json.hpp"
#include "support/VirtualScreen.hpp"

#include <csignal>
#include <fstream>
#include <thread>

namespace rampiro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Size SCREEN{1024, 600};

bool isNear(Color first, Color second) {
    constexpr int TOLERANCE = 12;
    return std::ranges::all_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
        return std::abs(static_cast<int>(first >> shift & 0xFFU) -
                        static_cast<int>(second >> shift & 0xFFU)) <= TOLERANCE;
    });
}

/// The program `rampiro` in a real window, worked by a real mouse and keyboard. The robot plays a headless
/// twin one step ahead, which tells where to click and what the window must come to show.
class Desktop : public GameTest {
protected:
    Desktop() : GameTest({.stageSize = SCREEN}) {}

    /// Not everywhere: the ghosts, the rails and the times are left to chance.
    bool showsTwin() {
        constexpr double STEP = 24;
        constexpr double LEAST_SHARE = 0.9;
        int points = 0;
        int alike = 0;
        for (Point point{0, STEP / 2}; point.y < SCREEN.height; point.y += STEP) {
            for (point.x = STEP / 2; point.x < SCREEN.width; point.x += STEP) {
                ++points;
                alike += isNear(screen.pixelAt(point), host.pixelAt(point)) ? 1 : 0;
            }
        }
        return alike >= LEAST_SHARE * points;
    }

    /// Also waits out the moment for which a new screen ignores touches.
    void awaitTwin(Clock::duration patience = 30s) {
        for (const Clock::time_point limit = Clock::now() + patience; !showsTwin();) {
            if (Clock::now() > limit) {
                throw std::runtime_error("the window does not show \"" + Vars::sectionNow + "\"");
            }
            std::this_thread::sleep_for(200ms);
        }
        std::this_thread::sleep_for(700ms);
    }

    void click(std::string_view path) {
        const Rectangle bounds = robot.part(path).stageBounds();
        screen.act("mousemove " + numberToString(std::round(bounds.x + bounds.width / 2)) + " " +
                   numberToString(std::round(bounds.y + bounds.height / 2)) + " click 1");
        robot.tap(path);
        awaitTwin();
    }

    Json storedPlayer() const {
        std::ifstream file(data.path() / "playerNames.json");
        return Json::parse(file).at("players").at(0);
    }

    VirtualScreen screen{SCREEN};
    TemporaryFolder data;
    ChildProcess program{{"env", "LANGUAGE=en", "SDL_RENDER_DRIVER=opengl", native::gameFolder() / "rampiro",
                          "--data-dir", data.path()}};
};

TEST_F(Desktop, ARaceByMouseAndKeysLeavesItsTimeInTheDataFolder) {
    robot.start();
    awaitTwin();
    screen.act("search --name Rampiro windowfocus %1");
    click("home/singlePlayerButton");
    click("playerOptions/player1Panel/playerData/playerNameText");
    screen.act("key End key --repeat 8 BackSpace key A d a Return");
    robot.type("playerOptions/player1Panel/playerData/playerNameText", "Ada");
    click("aheadButton");
    click("trackOptions/nameText1");
    click("aheadButton");

    screen.act("key space");
    robot.confirmAll();
    awaitTwin();
    // Flat out: the car slides off in every curve, but it gets there whenever the key's events arrive.
    screen.act("keydown space");
    robot.drive({{1, std::string(10'000, '1')}});
    ASSERT_TRUE(host.runUntil([] { return Vars::sectionNow == "result"; }));
    awaitTwin(180s);
    screen.act("keyup space");

    EXPECT_EQ(program.end(SIGTERM), 0);
    EXPECT_EQ(program.readToEnd(), "");
    const Json player = storedPlayer();
    const int twinTime = Vars::sharedObjectPlayersData.front().trackTimes.front().fourLaps;
    EXPECT_EQ(player.at("name"), "Ada");
    EXPECT_NEAR(player.at("trackTimes").at(0).at("4").get<int>(), twinTime, twinTime / 3.0);
}

} // namespace
} // namespace rampiro
