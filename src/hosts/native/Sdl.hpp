#pragma once

#include "hosts/native/Handle.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace rampiro::native {

using Pixels = Handle<SDL_Surface, SDL_FreeSurface>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Says what could not be done, and adds SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace rampiro::native
