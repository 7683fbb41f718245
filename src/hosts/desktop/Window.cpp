#include "hosts/desktop/Window.hpp"

#include "hosts/desktop/RendererChoice.hpp"
#include "hosts/native/PictureDecoder.hpp"

#include <utility>

namespace rampiro::desktop {

using native::SdlError;

namespace {

/// Of the screen: what a window may take and still leave room for its frame.
constexpr double COMFORTABLE_SHARE = 0.9;

Size sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

int rounded(double length) {
    return static_cast<int>(std::lround(length));
}

double scaleToFit(Size size, Size room) {
    return std::min(room.width / size.width, room.height / size.height);
}

Size screenSize() {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    return sizeOf(screen.w, screen.h);
}

/// A whole multiple of the stage where the screen has room, since that is sharpest.
double firstScale(Size stage) {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double fit = scaleToFit(stage, sizeOf(usable.w, usable.h));
    return fit < 1 ? fit * COMFORTABLE_SHARE : std::max(1.0, std::floor(fit * COMFORTABLE_SHARE));
}

SDL_Window* openWindow(const std::string& title, bool fullscreen, Size stage) {
    const double scale = firstScale(stage);
    // Without a window manager, nobody else would make it fill the screen.
    const Size size = fullscreen ? screenSize() : Size{stage.width * scale, stage.height * scale};
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          rounded(size.width), rounded(size.height), flags);
    if (window == nullptr) {
        throw SdlError("cannot open a window");
    }
    return window;
}

SDL_Renderer* openRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        throw SdlError("cannot draw in the window");
    }
    return renderer;
}

} // namespace

Window::Video::Video() {
    // The platform makes the pointer a finger and a finger the pointer; SDL must not do it a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    avoidImitatedOpenGl();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw SdlError("there is no display");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, bool fullscreen, const std::function<Size(Size)>& stageSizeFor,
               native::TtfFonts& fonts)
    : _stageSize(stageSizeFor(screenSize())), _window(openWindow(title, fullscreen, _stageSize)),
      _renderer(openRenderer(*_window)), _surface(*_renderer, fonts),
      _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // Only now: choosing a renderer may replace the window, which would flicker and lose the focus.
    SDL_ShowWindow(_window.get());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return sizeOf(width, height);
}

Point Window::toStage(Point windowPoint) const {
    const SDL_Rect area = stageAreaIn(size());
    return {std::clamp((windowPoint.x - area.x) * _stageSize.width / area.w, 0.0, _stageSize.width - 1),
            std::clamp((windowPoint.y - area.y) * _stageSize.height / area.h, 0.0, _stageSize.height - 1)};
}

SDL_Rect Window::toWindow(const Rectangle& stageArea) const {
    const SDL_Rect area = stageAreaIn(size());
    const double scale = area.w / _stageSize.width;
    return {area.x + rounded(stageArea.x * scale), area.y + rounded(stageArea.y * scale),
            rounded(stageArea.width * scale), rounded(stageArea.height * scale)};
}

void Window::show(Stage& stage) {
    if (!stage.needsRender() || (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    _surface.render(stage, stageAreaIn(sizeOf(width, height)));
    SDL_RenderPresent(_renderer.get());
    // Some drivers learn of a new size only by presenting, and cut that frame to the old one.
    if (std::exchange(_drawnSize, sizeOf(width, height)) != sizeOf(width, height)) {
        stage.requestRender();
    }
}

void Window::setIcon(std::string_view pictureFile) {
    constexpr double ICON_PIXELS = 128;
    if (const std::optional<Size> size = native::pictureSize(pictureFile)) {
        SDL_SetWindowIcon(_window.get(), native::decodePicture(pictureFile, ICON_PIXELS / size->width).get());
    }
}

void Window::setHandCursor(bool hand) {
    if (hand != _showsHand) {
        _showsHand = hand;
        SDL_SetCursor(hand ? _hand.get() : SDL_GetDefaultCursor());
    }
}

SDL_Rect Window::stageAreaIn(Size room) const {
    const double scale = scaleToFit(_stageSize, room);
    const int width = std::max(1, rounded(_stageSize.width * scale));
    const int height = std::max(1, rounded(_stageSize.height * scale));
    return {(rounded(room.width) - width) / 2, (rounded(room.height) - height) / 2, width, height};
}

} // namespace rampiro::desktop
