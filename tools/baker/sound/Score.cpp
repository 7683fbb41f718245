/*
 * Turns a score into a seamless loop: a child process converts it to MIDI, a software synthesizer
 * plays that onto a stereo tape, and whatever the tape holds past the loop's end is added onto its
 * beginning. Scratch files in memory carry the MIDI and the child's messages between the two
 * processes. One short block is recorded first, because the player must have run before its length
 * and tempo can be read; the rest follows on the same tape, so no sound is lost.
 */
#include "baker/sound/Score.hpp"

#include <fluidsynth.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace rampiro::baker {
namespace {

constexpr double TICKS_PER_BEAT = 480; // fixed by abc2midi
constexpr double TAIL_SECONDS = 3;
constexpr double BLOCK_SECONDS = 0.1;

/// A file without a name on disk, which a child process can open by path.
class ScratchFile {
public:
    ScratchFile() : _descriptor(memfd_create("score", MFD_CLOEXEC)) {
        if (_descriptor < 0) {
            throw std::runtime_error("cannot make a scratch file");
        }
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { close(_descriptor); }

    int descriptor() const { return _descriptor; }
    // Names this process by number, since /proc/self in a child would mean the child. The path
    // works only while this object lives.
    std::string path() const {
        return "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(_descriptor);
    }
    // Opens the file anew and so reads from its first byte, wherever the writer's own offset
    // stands.
    std::string content() const { return (std::ostringstream() << std::ifstream(path()).rdbuf()).str(); }

private:
    int _descriptor;
};

std::string toMidi(const std::filesystem::path& score) {
    const ScratchFile midi;
    const ScratchFile report;
    std::string words[] = {"abc2midi", score.string(), "-o", midi.path()};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output survives exec, though the descriptor it comes from is
    // close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, report.descriptor(), STDOUT_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot run abc2midi (Debian package abcmidi)");
    }

    // A bar of the wrong length is only a warning to abc2midi, but it puts one voice out of step for good.
    const std::string said = report.content();
    if (status != 0 || said.find("Error") != std::string::npos || said.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi says:\n" + said);
    }
    return midi.content();
}

template <class Type>
using Handle = std::unique_ptr<Type, void (*)(Type*)>;

Handle<fluid_settings_t> studioSettings() {
    Handle<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    const std::pair<const char*, double> reals[] = {
        {"synth.sample-rate", Audio::RATE}, {"synth.reverb.room-size", 0.6}, {"synth.reverb.damp", 0.35},
        {"synth.reverb.width", 1},          {"synth.reverb.level", 0.7},
    };
    for (const auto& [name, value] : reals) {
        fluid_settings_setnum(settings.get(), name, value);
    }
    const std::pair<const char*, int> switches[] = {
        {"synth.dynamic-sample-loading", 1},
        {"synth.lock-memory", 0},
        {"player.reset-synth", 0},
        {"synth.chorus.active", 0}, // it cancels itself on a single loudspeaker
    };
    for (const auto& [name, value] : switches) {
        fluid_settings_setint(settings.get(), name, value);
    }
    return settings;
}

// Appends to the tape. Left and right interleave, hence the stride of 2 from offsets 0 and 1. The
// start is taken after the resize, which may move the samples.
void record(fluid_synth_t* synth, double seconds, Audio& tape) {
    const std::size_t frames = Audio::framesIn(seconds);
    tape.samples.resize(tape.samples.size() + 2 * frames);
    float* start = tape.samples.data() + tape.samples.size() - 2 * frames;
    fluid_synth_write_float(synth, static_cast<int>(frames), start, 0, 2, start, 1, 2);
}

// Wraps by index, so a tail longer than the loop goes round more than once. With an 8 s loop, a
// tape of 11.1 s adds its last 3.1 s to the first 3.1 s.
Audio foldTail(const Audio& tape, double loopSeconds) {
    Audio loop{.channels = tape.channels};
    loop.samples.resize(Audio::framesIn(loopSeconds) * tape.channels);
    for (std::size_t index = 0; index < tape.samples.size(); ++index) {
        loop.samples[index % loop.samples.size()] += tape.samples[index];
    }
    return loop;
}

} // namespace

Audio renderScore(const std::filesystem::path& score) {
    const std::string midi = toMidi(score);
    // These handles are released in reverse order, player before synth before settings, because
    // each uses the one declared before it.
    const Handle<fluid_settings_t> settings = studioSettings();
    const Handle<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), RAMPIRO_SOUNDFONT, 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load " RAMPIRO_SOUNDFONT " (Debian package fluid-soundfont-gm)");
    }
    const Handle<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Audio tape{.channels = 2};
    record(synth.get(), BLOCK_SECONDS, tape);
    // Rounds to whole beats: 7680 ticks are 16 beats, which at 500000 microseconds each last 8 s.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / TICKS_PER_BEAT);
    const double loopSeconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    // Also keeps foldTail from taking a remainder by the size of an empty loop.
    if (loopSeconds <= 0) {
        throw std::runtime_error("the score has no notes");
    }
    record(synth.get(), loopSeconds + TAIL_SECONDS, tape);
    return foldTail(tape, loopSeconds);
}

} // namespace rampiro::baker
