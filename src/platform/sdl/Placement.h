#pragma once

#include <SDL.h>

#include "platform/Math.h"

namespace quindle {

// A rectangle in a node's local coordinates (canvas units, origin at the node's centre).
struct LocalRect {
  Vec2 centre;
  Vec2 size;
};

// Where SDL_RenderCopyExF puts a texture so that it covers a local rectangle mapped to the
// canvas: the destination in canvas pixels (top-left origin), the clockwise angle about its
// centre, and a flip for mirrored maps. A map that shears is drawn as the nearest rectangle.
struct Placement {
  SDL_FRect dst{};
  double angleDegrees = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;

  static Placement Of(const Affine2& localToCanvas, const LocalRect& rect);

  // Whether any of it can land on the canvas (its rotated bounds meet the canvas).
  bool MeetsCanvas() const;

  // Neither turned nor mirrored.
  bool Upright() const;
  // The destination moved onto whole output pixels and, when a texture of `width` x `height`
  // pixels is within a pixel of its size, given exactly that size.
  SDL_FRect SnappedTo(int width, int height, Vec2 pixelScale) const;
};

// How many canvas units one local unit is on average under a map (1 without scaling).
float UnitScale(const Affine2& localToCanvas);

}  // namespace quindle
