/*
 * Runs the race trace program as a child process and checks what it prints and how it exits. A
 * good run gives one line for each tick and then an outcome; a bad file or argument gives a single
 * error line and exit code 1.
 */
#include "platform/core/Strings.hpp"
#include "support/ChildProcess.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

const std::string TRACKS = RAMPIRO_SOURCE_DIR "/assets/tracks/";

struct Outcome {
    std::vector<std::string> lines;
    int exitCode;
};

Outcome raceTrace(const std::string& track, const std::string& rail, const std::string& replay) {
    ChildProcess program(
        {RAMPIRO_RACE_TRACE_PROGRAM, TRACKS + track, "--laps", "1", "--rail", rail, "--replay", replay});
    // The output is read to its end before the exit code is awaited, since a child that is blocked
    // on a full pipe would never exit.
    const std::string output = program.readToEnd();
    return {split(trimmed(output), '\n'), program.wait()};
}

TEST(RaceTrace, PrintsEachTickAndThenTheOutcome) {
    EXPECT_THAT(raceTrace("track1.xml", "2", "011").lines,
                ElementsAre(MatchesRegex("0,1.000000,0.000000,[0-9]+.000000,[0-9]+.000000,1,0,0"),
                            StartsWith("1,1.000000,7.283333,"), StartsWith("2,8.283333,7.483333,"),
                            "unfinished"));

    const auto [lines, exitCode] = raceTrace("track12.xml", "1", "(1x5000)");
    // Ticks count from 0 and the outcome takes one more line, so the last tick is the line count
    // less 2: four lines end with tick 2. A tick is 1/35 second and the time is cut to whole
    // milliseconds, so tick 100 gives 2857.
    const int lastTick = static_cast<int>(lines.size()) - 2;
    EXPECT_EQ(lines.back(), "time," + std::to_string(static_cast<int>(lastTick * (1.0 / 35) * 1000)));
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith(",49"))) << "never lifting, the car slides";
    EXPECT_EQ(exitCode, 0);
}

TEST(RaceTrace, RefusesABadFileOrArgumentInOneLine) {
    // Besides missing and unsuitable files, these try rails out of range or not in decimal, a
    // negative repeat count and an unknown replay digit. The file name with a line break checks
    // that the complaint still fits on one line.
    const std::array<std::string, 3> cases[] = {
        {"missing.xml", "1", "1"},  {"scenery/plain.xml", "1", "1"}, {"../replays/track1.txt", "1", "1"},
        {"track4.xml", "3", "1"},   {"track1.xml", "0", "1"},        {"track1.xml", "1", "(1x-3)"},
        {"track1.xml", "1", "012"}, {"track1.xml", "0x2", "1"},      {"two\nlines.xml", "1", "1"},
    };
    for (const auto& [track, rail, replay] : cases) {
        const auto [lines, exitCode] = raceTrace(track, rail, replay);
        EXPECT_THAT(lines, ElementsAre(StartsWith("race-trace: ")));
        EXPECT_EQ(exitCode, 1);
    }
}

} // namespace
} // namespace rampiro
