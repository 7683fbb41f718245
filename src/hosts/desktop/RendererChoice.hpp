#pragma once

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace rampiro::desktop {

/// Without a graphics device, OpenGL is imitated on the processor. SDL's own renderer then starts in half the
/// time, draws a race three times as fast and needs 90 MB less. Call before SDL's video starts; the variable
/// SDL_RENDER_DRIVER still has the last word.
inline void avoidImitatedOpenGl() {
    constexpr std::array DEVICES{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    const bool hasDevice =
        std::ranges::any_of(DEVICES, [](const char* path) { return access(path, F_OK) == 0; });
    // Wayland has no way to show plain pixels from SDL.
    if (!hasDevice && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

} // namespace rampiro::desktop
