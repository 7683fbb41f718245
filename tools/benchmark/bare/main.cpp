// The yardstick for the game's frames and memory: the least that SDL has to do for a race, at the game's
// pace. Prints the median milliseconds of a frame, and the most megabytes that the process has held.

#include "benchmark/game/Measures.hpp"
#include "hosts/desktop/RendererChoice.hpp"
#include "hosts/native/Sdl.hpp"

#include <cstdio>
#include <thread>

namespace {

using namespace rampiro::benchmark;
using namespace rampiro::native;

constexpr SDL_Point WINDOW{1280, 800};
constexpr SDL_Point CAR{22, 44};
constexpr int CARS = 4;
constexpr int FRAME_RATE = 35;
// Ten seconds' worth: 350 frames.
constexpr int FRAMES = 10 * FRAME_RATE;

Texture makePicture(SDL_Renderer& renderer, SDL_Point size, Uint32 format) {
    const Pixels pixels(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format));
    // The car's format reads the top byte C0 as alpha, so cars are blended; the track's format
    // ignores it and stays opaque.
    SDL_FillRect(pixels.get(), nullptr, 0xC0FF8A2B);
    return Texture(SDL_CreateTextureFromSurface(&renderer, pixels.get()));
}

void drawFrame(SDL_Renderer& renderer, SDL_Texture& track, SDL_Texture& car, int frame) {
    SDL_PumpEvents();
    SDL_RenderCopy(&renderer, &track, nullptr, nullptr);
    for (int index = 0; index < CARS; ++index) {
        // The cars stand 1280 / 5 = 256 apart and move one pixel right and down each frame: in
        // frame 10 the third is at x = 522. The frame number is also the angle in degrees.
        const SDL_Rect place{frame + index * WINDOW.x / (CARS + 1), frame, CAR.x, CAR.y};
        SDL_RenderCopyEx(&renderer, &car, nullptr, &place, frame, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(&renderer);
}

} // namespace

int main() {
    rampiro::desktop::avoidImitatedOpenGl();
    SDL_Init(SDL_INIT_VIDEO);
    const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("Bare", 0, 0, WINDOW.x, WINDOW.y, 0));
    const Renderer renderer(SDL_CreateRenderer(window.get(), -1, 0));
    // A failed window ends here too, as SDL makes no renderer without one.
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const Texture track = makePicture(*renderer, WINDOW, SDL_PIXELFORMAT_XRGB8888);
    const Texture car = makePicture(*renderer, CAR, SDL_PIXELFORMAT_ARGB8888);

    std::vector<double> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const Clock::time_point start = Clock::now();
        drawFrame(*renderer, *track, *car, frame);
        frames.push_back(millisecondsSince(start));
        // Waits from the start of the frame, so drawing time does not slow the pace. The wait is
        // not in the measured time, but presenting is.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / FRAME_RATE));
    }
    // runBareLoop() reads these two numbers back in this order.
    std::printf("%f %f\n", median(frames), peakMegabytes());
    return EXIT_SUCCESS;
}
