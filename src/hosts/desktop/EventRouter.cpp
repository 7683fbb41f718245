/*
 * Sorts SDL's events by type and hands each kind it knows to the input, the stage, the window or
 * the host; the rest are dropped. Mouse and finger positions go through the window's conversion
 * first, so the input gets them in stage coordinates. Key presses are looked up in small constant
 * tables, by scancode where the place of the key counts and by keycode where its label does. No
 * state is kept here between events.
 */
#include "hosts/desktop/EventRouter.hpp"

namespace rampiro::desktop {

namespace {

// Throttles go by their place on the keyboard, whatever its layout prints there.
constexpr std::pair<SDL_Scancode, Input::ThrottleKey> THROTTLE_KEYS[] = {
    {SDL_SCANCODE_Q, Input::ThrottleKey::TopLeft},    {SDL_SCANCODE_P, Input::ThrottleKey::TopRight},
    {SDL_SCANCODE_Z, Input::ThrottleKey::BottomLeft}, {SDL_SCANCODE_M, Input::ThrottleKey::BottomRight},
    {SDL_SCANCODE_SPACE, Input::ThrottleKey::Lone},
};

constexpr std::pair<SDL_Keycode, HardwareKey> HARDWARE_KEYS[] = {
    {SDLK_ESCAPE, HardwareKey::Back},
    {SDLK_F1, HardwareKey::Menu},
    {SDLK_F2, HardwareKey::Search},
};

constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_LEFT, EditKey::Left},    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
    {SDLK_RETURN, EditKey::Enter}, {SDLK_KP_ENTER, EditKey::Enter},
};

// Scans the table from the front and gives nothing for a code it lacks. Code is deduced from both
// arguments, so looking up a scancode in a table of keycodes does not compile.
template <typename Code, typename Meaning, std::size_t Count>
std::optional<Meaning> meaningOf(Code code, const std::pair<Code, Meaning> (&table)[Count]) {
    const auto* found = std::ranges::find(table, code, &std::pair<Code, Meaning>::first);
    return found != std::end(table) ? std::optional(found->second) : std::nullopt;
}

} // namespace

void EventRouter::route(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: routeWindow(event.window); break;
    case SDL_MOUSEMOTION: _input.mouseMove(stagePoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: routeButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: routeFinger(event.tfinger); break;
    case SDL_KEYDOWN: routeKeyDown(event.key); break;
    case SDL_KEYUP: routeKeyUp(event.key); break;
    case SDL_TEXTINPUT: _input.typeText(event.text.text); break;
    case SDL_QUIT: _runtime.host().system.exit(0); break;
    case SDL_RENDER_DEVICE_RESET:
        // A device reset loses the textures, and the window draws only when the stage asks for it,
        // so both steps are needed to get the picture back.
        _window.dropTextures();
        _runtime.stage().requestRender();
        break;
    default: break;
    }
}

void EventRouter::routeWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // The stage itself has not changed here, so Window::show() would skip the drawing without this
    // request.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _runtime.stage().requestRender(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _input.setActive(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _input.setActive(false); break;
    case SDL_WINDOWEVENT_LEAVE: _input.mouseLeave(); break;
    default: break;
    }
}

void EventRouter::routeButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        _input.mouseDown(stagePoint(event.x, event.y));
    } else {
        _input.mouseUp(stagePoint(event.x, event.y));
    }
}

void EventRouter::routeFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const Size window = _window.size();
    // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 wide becomes
    // 640, the unit that toStage() expects.
    const Point point = stagePoint(event.x * window.width, event.y * window.height);
    switch (event.type) {
    case SDL_FINGERDOWN: _input.fingerDown(event.fingerId, point); break;
    case SDL_FINGERMOTION: _input.fingerMove(event.fingerId, point); break;
    default: _input.fingerUp(event.fingerId, point); break;
    }
}

void EventRouter::routeKeyDown(const SDL_KeyboardEvent& event) {
    // Editing keys come before the repeat check, so a held Backspace goes on deleting, while a
    // held throttle or Escape counts as one press.
    if (const auto edit = meaningOf(event.keysym.sym, EDIT_KEYS)) {
        _input.editKey(*edit);
    } else if (event.repeat != 0) {
        return;
    } else if (const auto throttle = meaningOf(event.keysym.scancode, THROTTLE_KEYS)) {
        _input.throttleKeyDown(*throttle);
    } else if (const auto hardware = meaningOf(event.keysym.sym, HARDWARE_KEYS)) {
        _input.hardwareKey(*hardware);
    }
}

void EventRouter::routeKeyUp(const SDL_KeyboardEvent& event) {
    // Only throttles care about the release; the other keys have done their work on the press.
    if (const auto throttle = meaningOf(event.keysym.scancode, THROTTLE_KEYS)) {
        _input.throttleKeyUp(*throttle);
    }
}

} // namespace rampiro::desktop
