// screen-sheets DIR [RUN...]: pictures of every screen, in DIR/RUN/, and a contact sheet DIR/RUN.png of each
// run.

#include "platform/core/Trace.hpp"
#include "sheets/ContactSheet.hpp"
#include "sheets/MessengerTour.hpp"
#include "sheets/Tour.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>

namespace {

using namespace rampiro;
using Path = std::filesystem::path;

// The name is both the argument that selects a run and the name of its folder and contact sheet.
struct Run {
    std::string_view name;
    Edition edition;
    const char* language;
    Size stage;
    double density;
};

constexpr Run RUNS[] = {
    {"tablet-en", Edition::AndroidTablet, "en", {1024, 600}, 1},
    {"tablet-it", Edition::AndroidTablet, "it", {1024, 600}, 1},
    {"phone-en", Edition::IosPhone, "en", {960, 640}, 1},
    {"phone-it", Edition::IosPhone, "it", {960, 640}, 1},
    {"large-tablet-en", Edition::AndroidTablet, "en", {1280, 800}, 1},
    {"ios-tablet-it", Edition::IosTablet, "it", {1024, 768}, 1},
    {"full-hd-en", Edition::AndroidTablet, "en", {1280, 720}, 1.5},
    {"messenger", Edition::Messenger, "it", {1280, 800}, 1},
};

void play(const Run& run, const Path& folder) {
    // Pictures of an earlier run would otherwise end up in the new contact sheet.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    headless::HeadlessOptions options = Robot::hostFor(run.edition, run.language);
    options.stageSize = run.stage;
    options.density = run.density;
    headless::HeadlessHost host(options);
    // The engine starts from its default seed, so every run draws the same numbers from 0 up to 1
    // and its pictures can be compared with earlier ones.
    host.runtime().setRandomSource(
        [engine = std::mt19937()]() mutable { return std::uniform_real_distribution()(engine); });

    if (run.edition == Edition::Messenger) {
        sheets::MessengerTour(host, folder).run();
    } else {
        sheets::Tour(host, folder).run({.edition = run.edition});
    }
    // The sheet lies beside the folder, not in it: DIR/phone-en gives DIR/phone-en.png.
    sheets::writeContactSheet(folder, folder.string() + ".png");
}

/// The game's state is static, so every run needs a process of its own.
bool playApart(const Run& run, const Path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        bool failed = false;
        setEscapedErrorHandler([&](const std::exception& error) {
            std::cerr << run.name << ": " << error.what() << '\n';
            failed = true;
        });
        guarded([&] { play(run, folder); });
        // Ends the child without the exit handlers and stream buffers it inherited from the
        // parent, which would otherwise run or be written twice.
        _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1 and counts as a failed run. The status is 0 only after a normal exit
    // with success, so a child ended by a signal fails too. Waiting here also means that runs
    // never overlap.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int usage() {
    std::cerr << "Usage: screen-sheets DIR [RUN...]\nRuns:";
    for (const Run& run : RUNS) {
        std::cerr << ' ' << run.name;
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.front().starts_with('-')) {
        return usage();
    }
    std::vector<Run> runs;
    // Keeps the order of the table, not that of the arguments; a folder alone selects every run.
    std::ranges::copy_if(RUNS, std::back_inserter(runs), [&](const Run& run) {
        return arguments.size() == 1 || std::count(arguments.begin() + 1, arguments.end(), run.name) > 0;
    });
    // Fewer runs than names means that a name is unknown or given twice: DIR phone-en phone-en
    // finds one run for two names and ends in the usage text.
    if (runs.size() < arguments.size() - 1) {
        return usage();
    }

    bool allPlayed = true;
    for (const Run& run : runs) {
        const Path folder = Path(arguments.front()) / run.name;
        const bool played = playApart(run, folder);
        std::cout << folder.string() << (played ? ".png" : " failed") << std::endl;
        // The run has already been played at this point, so one failure does not stop the others;
        // it only decides the exit code.
        allPlayed = allPlayed && played;
    }
    return allPlayed ? EXIT_SUCCESS : EXIT_FAILURE;
}
