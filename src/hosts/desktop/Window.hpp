#pragma once

#include "hosts/native/SdlSurface.hpp"

#include <functional>

namespace rampiro::desktop {

/// A resizable window that shows the stage as large as fits, with black bars where their shapes differ.
/// Window points are in the units of SDL's events, which on a dense screen are larger than pixels.
class Window {
public:
    /// `stageSizeFor` is told the screen's size. Throws SdlError when there is no display.
    Window(const std::string& title, bool fullscreen, const std::function<Size(Size)>& stageSizeFor,
           native::TtfFonts& fonts);

    Size stageSize() const { return _stageSize; }
    Size size() const;

    /// A point on a bar is taken to the stage's nearest edge.
    Point toStage(Point windowPoint) const;
    SDL_Rect toWindow(const Rectangle& stageArea) const;

    /// Draws the stage if it has changed and can be seen.
    void show(Stage& stage);
    void dropTextures() { _surface.dropTextures(); }
    void setIcon(std::string_view pictureFile);
    void setHandCursor(bool hand);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    SDL_Rect stageAreaIn(Size room) const;

    Video _video;
    Size _stageSize;
    native::Handle<SDL_Window, SDL_DestroyWindow> _window;
    native::Renderer _renderer;
    native::SdlSurface _surface;
    native::Handle<SDL_Cursor, SDL_FreeCursor> _hand;
    Size _drawnSize;
    bool _showsHand = false;
};

} // namespace rampiro::desktop
