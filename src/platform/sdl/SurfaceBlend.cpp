/*
 * Clips a rectangle or a picture to the surface, then hands each remaining row to FillRow or
 * BlendRow, which do the blending. An empty overlap or a surface that is not ARGB8888 leaves the
 * pixels untouched.
 */
#include "platform/sdl/SurfaceBlend.h"

#include <algorithm>
#include <cstdint>

#include "platform/sdl/PixelRows.h"

namespace quindle {

namespace {

// The pitch counts bytes and may exceed the width times four, so the offset is added before the
// cast to pixels.
std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

}  // namespace

void BlendFill(SDL_Surface& surface, SDL_Rect rect, Rgba colour) {
  const int x0 = std::max(rect.x, 0);
  const int y0 = std::max(rect.y, 0);
  const int x1 = std::min(rect.x + rect.w, surface.w);
  const int y1 = std::min(rect.y + rect.h, surface.h);
  if (x0 >= x1 || y0 >= y1 || surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
    return;
  }
  for (int y = y0; y < y1; ++y) {
    FillRow(Row(surface, y) + x0, x1 - x0, colour);
  }
}

void BlendCopy(SDL_Surface& surface, int x, int y, const ArgbPixels& source, std::uint8_t alpha) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + source.width, surface.w);
  const int y1 = std::min(y + source.height, surface.h);
  if (x0 >= x1 || y0 >= y1 || surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
    return;
  }
  for (int row = y0; row < y1; ++row) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const std::uint8_t*>(source.pixels) +
        static_cast<std::ptrdiff_t>(row - y) * source.pitch);
    // Clipping on the left skips as many source pixels: with x = -3 and a source 10 wide, x0 is 0
    // and x1 is 7, so 7 pixels are read from source column 3.
    BlendRow(Row(surface, row) + x0, in + (x0 - x), x1 - x0, alpha);
  }
}

}  // namespace quindle
