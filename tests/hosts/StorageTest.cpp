/*
 * Checks that saved texts survive on disk what can go wrong around them: unreadable entries, a
 * write that runs out of room and a kill in the middle of saving. The file tests share a fixture
 * whose storage works in a fresh temporary folder and collects its reports in a list. The
 * background storage is tested on its own, over a disk whose writes block until the test releases
 * them.
 */
#include "hosts/desktop/BackgroundStorage.hpp"
#include "hosts/headless/MemoryStorage.hpp"
#include "hosts/native/FileStorage.hpp"
#include "support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <future>

namespace rampiro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The order of the fields matters: folder is built from home, and disk takes folder and a callback
// that fills reports.
class Stores : public testing::Test {
protected:
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Keeps only the first line of a file. A folder cannot be read as a stream, so it
            // appears under its name with an empty text.
            std::getline(std::ifstream(entry.path()), found[entry.path().filename()]);
        }
        return found;
    }

    TemporaryFolder home;
    fs::path folder = home.path() / "share/rampiro";
    std::vector<std::string> reports;
    native::FileStorage disk{folder, [this](const std::string& line) { reports.push_back(line); }};
};

TEST_F(Stores, OnlyTheOwnerCanReadThem) {
    EXPECT_EQ(disk.read("records"), std::nullopt);
    disk.write("records", "a longer text");
    // The second text is shorter, so a tail left over from the first would show in the read below.
    disk.write("records", "short");

    EXPECT_EQ(disk.read("records"), "short");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "records.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(Stores, WhatIsSetAsideIsNeverOverwritten) {
    for (const char* text : {"first", "second"}) {
        disk.write("records", text);
        disk.setAside("records");
    }
    // A folder in the place of the file cannot be read as a text. It has to be moved aside as
    // unreadable-3 before "new" can be saved under the name.
    fs::create_directory(folder / "records.json");
    EXPECT_EQ(disk.read("records"), std::nullopt);
    disk.write("records", "new");

    const decltype(files()) expected{{"records.json", "new"},
                                     {"records.json.unreadable-1", "first"},
                                     {"records.json.unreadable-2", "second"},
                                     {"records.json.unreadable-3", ""}};
    EXPECT_EQ(files(), expected);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("unreadable-1"), HasSubstr("-2"), HasSubstr("-3")));
}

TEST_F(Stores, AFullDiskIsReportedAndTheOldTextStays) {
    disk.write("records", "old");
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // afterwards.
    const rlimit littleRoom{100, room.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the test process. Once it is ignored,
    // the write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &littleRoom);
    disk.write("records", std::string(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &room);

    EXPECT_THAT(files(), ElementsAre(testing::Pair("records.json", "old")));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(Stores, AKillWhileSavingLeavesTheLastTextOrTheNext) {
    // Length and content both depend on the serial, so a cut or mixed text equals neither of the
    // two that are accepted.
    const auto textOf = [](std::uint8_t serial) {
        return std::string(200'000 + serial, static_cast<char>(serial));
    };
    const char* wanted = std::getenv("RAMPIRO_KILLS");
    for (int kill = 0; kill < (wanted != nullptr ? std::stoi(wanted) : 20); ++kill) {
        int acknowledgements[2];
        ASSERT_EQ(pipe(acknowledgements), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            for (std::uint8_t serial = 0;; ++serial) {
                disk.write("records", textOf(serial));
                // The serial is sent only after write has returned, so the parent knows that this
                // text was saved completely.
                std::ignore = write(acknowledgements[1], &serial, 1);
            }
        }
        // Without this the parent would hold a writing end itself, and the loop that drains the
        // pipe would wait for ever.
        close(acknowledgements[1]);
        std::uint8_t saved = 0;
        ASSERT_EQ(read(acknowledgements[0], &saved, 1), 1);
        // The pause grows by 137 microseconds a round, 0, 137, 274 and so on, and wraps at 3000,
        // so the kills land at different points of a save.
        usleep(kill * 137 % 3000);
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Empties the pipe, which leaves the last acknowledged serial in saved.
        while (read(acknowledgements[0], &saved, 1) == 1) {
        }
        close(acknowledgements[0]);

        const auto text = disk.read("records");
        // The writer may have finished or only begun the text after the acknowledged one. After
        // serial 255 that is 0, as saved + 1 is narrowed to eight bits just as the writer's
        // counter wraps.
        ASSERT_TRUE(text == textOf(saved) || text == textOf(saved + 1)) << "kill " << kill;
    }
}

TEST(BackgroundStorage, TheGameDoesNotWaitForTheDiskAndLosesNothing) {
    struct SlowDisk : headless::MemoryStorage {
        std::promise<void> wake;
        std::future<void> awake = wake.get_future();

        void write(const std::string& name, const std::string& text) override {
            awake.wait();
            MemoryStorage::write(name, text);
        }
    } disk;
    {
        // The inner block ends the storage before the disk is examined, so texts that still wait
        // must be written by then. The promise has to be kept first, or the blocked write could
        // not finish.
        desktop::BackgroundStorage storage(disk);
        for (const char* text : {"1", "2", "3"}) {
            storage.write("records", text);
            storage.write("notices", text);
            EXPECT_EQ(storage.read("records"), text);
        }
        disk.wake.set_value();
    }
    EXPECT_EQ(disk.read("records"), "3");
    EXPECT_EQ(disk.read("notices"), "3");
    // Six writes went in, but a newer text replaces one still waiting under the same name. At most
    // one write is under way, and one more follows for each of the two names: 3.
    EXPECT_LE(disk.writeCount, 3);
}

} // namespace
} // namespace rampiro
