/*
 * Declares the one way in, route(), which picks the private handler for an event. The router owns
 * nothing: it keeps references, so the window and the runtime must outlive it.
 */
#pragma once

#include "hosts/desktop/Window.hpp"
#include "platform/core/Runtime.hpp"

namespace rampiro::desktop {

/// Passes what happens to the window on to the platform.
class EventRouter {
public:
    EventRouter(Window& window, Runtime& runtime)
        : _window(window), _runtime(runtime), _input(runtime.input()) {}

    void route(const SDL_Event& event);

private:
    void routeWindow(const SDL_WindowEvent& event);
    void routeButton(const SDL_MouseButtonEvent& event);
    void routeFinger(const SDL_TouchFingerEvent& event);
    void routeKeyDown(const SDL_KeyboardEvent& event);
    void routeKeyUp(const SDL_KeyboardEvent& event);
    Point stagePoint(double x, double y) const { return _window.toStage({x, y}); }

    Window& _window;
    Runtime& _runtime;
    // Taken from the runtime once, in the constructor.
    Input& _input;
};

} // namespace rampiro::desktop
