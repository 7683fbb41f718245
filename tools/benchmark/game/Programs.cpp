/*
 * Starts programs as child processes and measures them from outside: by their output, by a pixel
 * on the screen, or by the processor time the system counts for them. Each run of the game gets a
 * new data folder, declared before the process so that it is destroyed after it.
 */
#include "benchmark/game/Programs.hpp"

#include "benchmark/game/Measures.hpp"
#include "hosts/native/GameFiles.hpp"

#include <sstream>
#include <thread>

namespace rampiro::benchmark {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto PATIENCE = 20s;
constexpr auto UNTIL_MENU_MUSIC = 8s;
constexpr auto MENU_TIME = 10s;

/// The loader leaves it black, and the studio's card does not.
constexpr Point CORNER{0, 0};

// Tests the condition before the time limit, and about every millisecond, which is also how finely
// a start-up can be timed.
void await(const std::function<bool()>& condition, const std::string& what) {
    for (const Clock::time_point limit = Clock::now() + PATIENCE; !condition();) {
        if (Clock::now() > limit) {
            throw std::runtime_error(what + " did not come");
        }
        std::this_thread::sleep_for(1ms);
    }
}

double processorMilliseconds(const ChildProcess& program) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(program.pid(), &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Looks for a byte other than zero in the last 64 KiB. If the file is missing or shorter, the seek
// fails, the buffer stays zero and the answer is silence.
bool endsInSound(const fs::path& samples) {
    std::string tail(1 << 16, '\0');
    std::ifstream(samples, std::ios::binary)
        .seekg(-std::ssize(tail), std::ios::end)
        .read(tail.data(), std::ssize(tail));
    return tail.find_first_not_of('\0') != std::string::npos;
}

} // namespace

BareLoop runBareLoop() {
    const std::string output = ChildProcess({native::gameFolder() / "bare-loop"}).readToEnd();
    BareLoop loop;
    if (!(std::istringstream(output) >> loop.medianFrame >> loop.peakMegabytes)) {
        throw std::runtime_error("the bare loop failed: " + output);
    }
    return loop;
}

double timeStartUp(const VirtualScreen& screen) {
    // Waits for black first; a picture left in the corner would end the second wait at once.
    await([&] { return screen.pixelAt(CORNER) == 0; }, "an empty screen");
    const TemporaryFolder data;
    const Clock::time_point start = Clock::now();
    const ChildProcess game({native::gameFolder() / "rampiro", "--data-dir", data.path()});
    await([&] { return screen.pixelAt(CORNER) != 0; }, "the studio's card");
    return millisecondsSince(start);
}

double loadOfStillMenu() {
    const TemporaryFolder data;
    const fs::path samples = data.path() / "sound.raw";
    // SDL's disk driver writes the sound to a file instead of playing it, which lets the check
    // below read it.
    const ChildProcess game({"env", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + samples.string(),
                             native::gameFolder() / "rampiro", "--data-dir", data.path()});
    std::this_thread::sleep_for(UNTIL_MENU_MUSIC);

    const Clock::time_point start = Clock::now();
    const double before = processorMilliseconds(game);
    std::this_thread::sleep_for(MENU_TIME);
    // Divides by the time that really passed, as a sleep may run over. 500 ms of work in 10,000 ms
    // gives 0.05.
    const double load = (processorMilliseconds(game) - before) / millisecondsSince(start);
    if (!endsInSound(samples)) {
        throw std::runtime_error("the menu is silent");
    }
    return load;
}

} // namespace rampiro::benchmark
