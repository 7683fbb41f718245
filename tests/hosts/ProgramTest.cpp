/*
 * Runs the built game as a child process and checks what reaches the user: the text it prints and
 * its exit status. The output is read first and the status is collected after it: 0 for help, 2
 * for a bad option, 1 when the game cannot start. The last test runs a copy of the program in a
 * temporary folder, where modules can be absent or cut short.
 */
#include "hosts/native/GameFiles.hpp"
#include "platform/core/Strings.hpp"
#include "support/VirtualScreen.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace rampiro {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

const fs::path PROGRAM = native::gameFolder() / "rampiro";
// The pattern has to match the whole output, so a second line or a missing line end fails the
// test.
const auto IS_ONE_LINE = MatchesRegex("rampiro: [^\n]+\n");

TEST(Program, HelpListsOptionsAndKeys) {
    ChildProcess game({PROGRAM, "--help"});
    EXPECT_THAT(game.readToEnd(),
                AllOf(HasSubstr("--fullscreen"), HasSubstr("--server"), HasSubstr("Escape")));
    EXPECT_EQ(game.wait(), 0);
}

TEST(Program, ABadOptionGetsOneClearLine) {
    for (const char* options :
         {"--fast", "--stage", "--stage 800", "--stage 0x600", "--stage 800x600x2", "--edition watch",
          "--param novalue", "--server file:///etc", "--game-page x", "--invite 4040",
          "--invite 65536 --edition messenger", "--join 127.0.0.1:4040 --edition messenger",
          "--join 4040 --code A --edition messenger", "--code A"}) {
        std::vector<std::string> words = split(options, ' ');
        // With the program at index 0, words[1] is the first option, which the message has to
        // name: "--stage 800x600x2" must mention --stage.
        words.insert(words.begin(), PROGRAM);
        ChildProcess game(words);
        EXPECT_THAT(game.readToEnd(), AllOf(IS_ONE_LINE, HasSubstr(words[1]))) << options;
        EXPECT_EQ(game.wait(), 2) << options;
    }
}

TEST(Program, WithoutADisplayItSaysSo) {
    // The child inherits this environment. Naming x11 keeps SDL from falling back on another video
    // driver.
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ChildProcess game({PROGRAM, "--data-dir", "unused"});
    EXPECT_THAT(game.readToEnd(), AllOf(IS_ONE_LINE, HasSubstr("no display")));
    EXPECT_EQ(game.wait(), 1);
}

TEST(Program, AMissingOrDamagedModuleGetsAClearLine) {
    const VirtualScreen screen({640, 400});
    const TemporaryFolder copy;
    const fs::path modules = copy.path() / "assets/modules";
    fs::create_directories(modules);
    fs::copy(PROGRAM, copy.path());
    const std::vector<std::string> command{copy.path() / "rampiro", "--data-dir", copy.path(), "--server",
                                           "http://127.0.0.1:1"};

    ChildProcess withoutLoader(command);
    EXPECT_THAT(withoutLoader.readToEnd(), AllOf(IS_ONE_LINE, HasSubstr("mainLoader.rmod: No such file")));
    EXPECT_EQ(withoutLoader.wait(), 1);

    fs::copy(native::gameFolder() / "assets/modules/mainLoader.rmod", modules);
    // The temporary stream closes the file at the end of this statement, before the game starts
    // and reads it.
    std::ofstream(modules / "main.rmod") << native::readGameFile("assets/modules/main.rmod").substr(0, 5000);
    ChildProcess withDamagedGame(command);
    // The game goes on running after this message, so the test reads a single line and ends it
    // with SIGTERM.
    EXPECT_THAT(withDamagedGame.readLine(), HasSubstr("Cannot load assets/modules/main.rmod"));
    EXPECT_EQ(withDamagedGame.end(SIGTERM), 0);
}

} // namespace
} // namespace rampiro
