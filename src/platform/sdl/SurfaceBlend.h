#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/PixelImage.h"

namespace quindle {

// Blending drawn straight onto the pixels of an ARGB8888 surface, as SDL's blend mode BLEND
// does (colour by the source's alpha over the rest, alpha added), in one pass over the rows.
// SDL's software renderer takes its general per-pixel path for a translucent fill and for a
// copy whose colour or alpha is modulated, several times slower, and even its plain blended
// copy goes one pixel at a time; pictures with soft edges, text, a full-screen dimming layer and
// a fading dialog are what a frame of the game spends its time on off-screen. Everything is
// clipped to the surface.

// A translucent colour over a rectangle.
void BlendFill(SDL_Surface& surface, SDL_Rect rect, Rgba colour);

// Pixels to copy: ARGB8888, not premultiplied, `pitch` bytes a row.
struct ArgbPixels {
  const std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// The pixels with their alpha multiplied by `alpha`, blended with their top-left corner at
// (x, y) as BlendRow does: the pixels SDL's blend copy drew, several times faster.
void BlendCopy(SDL_Surface& surface, int x, int y, const ArgbPixels& source, std::uint8_t alpha);

}  // namespace quindle
