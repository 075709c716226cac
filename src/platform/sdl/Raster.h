#pragma once

#include <SDL.h>

#include <cstdint>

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

// Whether the renderer is SDL's software one, which draws into a surface.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

// The surface's pixels (the surface is used up) as a texture of the renderer, smoothed when scaled.
// On SDL's software renderer the texture is a streaming one, whose pixels LockedPixels can read.
// Throws SdlError when the renderer cannot make it.
OwnedRaster RasterFromSurface(SDL_Renderer* renderer, SurfacePtr surface);

// The pixels of a streaming ARGB8888 texture, readable while this lives (for a software
// renderer, with no copy made). Empty for any other texture.
class LockedPixels {
 public:
  explicit LockedPixels(SDL_Texture* texture);
  ~LockedPixels();
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;

  bool Empty() const { return pixels_ == nullptr; }
  const std::uint32_t* Pixels() const { return static_cast<const std::uint32_t*>(pixels_); }
  int Pitch() const { return pitch_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  SDL_Texture* texture_;
  void* pixels_ = nullptr;
  int pitch_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace quindle
