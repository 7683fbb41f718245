// Lets the random player loose on a range of seeds. A run that fails says how to watch it again.

#include "com/project/Vars.hpp"
#include "randomplay/RandomPlayer.hpp"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace {

using rampiro::randomplay::RandomPlayer;

struct Options {
    std::uint64_t seed = 0;
    int runs = 1;
    long actions = 5000;
    bool verbose = false;
    std::string picture;
};

// Plays one seed in this process. An exception ends the play but not the report: the tally and the
// picture still follow, so a failed run shows how far it came.
bool play(std::uint64_t seed, const Options& options) {
    RandomPlayer player(seed, options.verbose ? &std::cout : nullptr);
    bool passed = true;
    try {
        player.play(options.actions);
    } catch (const std::exception& error) {
        std::cout << "On \"" << rampiro::Vars::sectionNow << "\": " << error.what() << '\n';
        passed = false;
    }
    std::cout << "Seed " << seed;
    for (const auto& [what, count] : player.tally()) {
        std::cout << ", " << what << ' ' << count;
    }
    std::cout << ", results sent "
              << player.host().http().requestsTo("stop.aspx").size() +
                     player.host().http().requestsTo("saveData").size()
              << std::endl;
    // With several runs each one writes to the same path, so the file ends up with the last run
    // that got this far.
    if (!options.picture.empty()) {
        player.host().saveFrame(options.picture);
    }
    return passed;
}

/// The game's state is static, and a crash must not take the seed with it.
bool playInOwnProcess(std::uint64_t seed, const Options& options) {
    const pid_t child = fork();
    if (child == 0) {
        // Leaves here so that the child never returns into the loop in main, where it would start
        // on the following seeds itself.
        std::exit(play(seed, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A wait status of 0 means a normal exit with code 0. A failed play exits with another code
    // and a crash leaves its signal in the status, so both count as failures.
    return waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the game at random, and checks that nothing breaks");
    app.add_option("--seed", options.seed, "Of the first run; it also picks the edition");
    app.add_option("--runs", options.runs, "Each with the next seed");
    app.add_option("--actions", options.actions, "In each run");
    app.add_flag("--verbose", options.verbose, "Prints every action");
    app.add_option("--picture", options.picture, "Saves the last frame as this PNG file");
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    // Seed 7 with 3 runs plays 7, 8 and 9.
    for (std::uint64_t seed = options.seed; seed < options.seed + options.runs; ++seed) {
        if (!playInOwnProcess(seed, options)) {
            // The flush at the end matters: text still in the buffer at the next fork would be
            // copied into the child and printed twice.
            std::cout << "FAILED. To see it again: random-player --verbose --seed " << seed << " --actions "
                      << options.actions << std::endl;
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
