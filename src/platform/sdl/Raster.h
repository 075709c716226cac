#pragma once

#include <SDL.h>

#include "platform/sdl/SdlPointers.h"

namespace quindle {

// A texture ready to draw, and whether every one of its pixels is opaque (then it can be
// copied without blending, several times faster in SDL's software renderer).
struct Raster {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
};

struct OwnedRaster {
  TexturePtr texture;
  bool opaque = false;

  Raster Get() const { return {texture.get(), opaque}; }
};

// The surface's pixels as a texture of the renderer, smoothed when scaled. Throws SdlError when
// the renderer cannot make it.
OwnedRaster RasterFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace quindle
