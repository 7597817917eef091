#pragma once

#include "core/Bitmap.h"
#include "desktop/Owned.h"

#include <SDL.h>

namespace pimsy {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The bitmap's own pixels as SDL sees them, for as long as the bitmap lives.
[[nodiscard]] inline Surface surfaceOver(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace pimsy
