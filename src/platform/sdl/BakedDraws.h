#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/Math.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/RasterCache.h"

namespace quindle {

// For SDL's software renderer, which turns, mirrors and tints a texture many times more slowly
// than it copies one: such a draw is done once into a texture of its own, as it will look on
// the canvas, and that is copied as long as the same draw repeats from frame to frame. The
// tint's alpha is best left out (255) and applied when the bake is copied: a fade then
// reuses one bake for all its steps.
class BakedDraws {
 public:
  explicit BakedDraws(SDL_Renderer* renderer) : renderer_(renderer) {}

  struct Baked {
    Raster raster;
    SDL_FRect dst;
  };

  // The draw of `base` at `placement`, tinted, baked; nothing when the renderer cannot draw
  // into textures.
  std::optional<Baked> Bake(SDL_Texture* base, const Placement& placement, Rgba tint,
                            Vec2 pixelScale);

  // Ends a frame: what it did not draw is freed (so a freed base's address is never met again).
  void EndFrame();

 private:
  struct Key {
    SDL_Texture* base = nullptr;
    Rgba tint;
    long centiDegrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    int width = 0;
    int height = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  OwnedRaster Render(const Key& key, double angleDegrees, int boxWidth, int boxHeight);

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 1;
  RasterCache<Key, KeyHash> baked_;
};

}  // namespace quindle
