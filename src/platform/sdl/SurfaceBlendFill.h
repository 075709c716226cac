#pragma once

#include <SDL.h>

#include "platform/sdl/PixelImage.h"

namespace quindle {

// Blends a translucent colour over a rectangle of an ARGB8888 surface in one pass over its
// rows. SDL's software renderer blends a filled rectangle pixel by pixel through its general
// path, several times slower; a full-screen dimming layer is the costliest thing a frame of the
// game draws off-screen. The rectangle is clipped to the surface.
void BlendFill(SDL_Surface& surface, SDL_Rect rect, Rgba colour);

}  // namespace quindle
