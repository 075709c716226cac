#include "platform/sdl/SurfaceBlend.h"

#include <algorithm>
#include <cstdint>

namespace quindle {

namespace {

// x * a / 255, rounded, for bytes.
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

// A colour whose channels are already multiplied by its alpha `a`, over the pixel `p`.
inline std::uint32_t Over(std::uint32_t p, std::uint32_t a, std::uint32_t r, std::uint32_t g,
                          std::uint32_t b) {
  const std::uint32_t keep = 255 - a;
  return (a + Scale(p >> 24, keep)) << 24 | (r + Scale((p >> 16) & 0xFF, keep)) << 16 |
         (g + Scale((p >> 8) & 0xFF, keep)) << 8 | (b + Scale(p & 0xFF, keep));
}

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
  const std::uint32_t a = colour.a;
  const std::uint32_t r = Scale(colour.r, a);
  const std::uint32_t g = Scale(colour.g, a);
  const std::uint32_t b = Scale(colour.b, a);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = Row(surface, y);
    for (int x = x0; x < x1; ++x) {
      row[x] = Over(row[x], a, r, g, b);
    }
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
    // The source is never the surface itself, which lets the compiler work on several pixels
    // at once.
    std::uint32_t* __restrict out = Row(surface, row) + x0;
    const std::uint32_t* __restrict in = reinterpret_cast<const std::uint32_t*>(
                                             reinterpret_cast<const std::uint8_t*>(source.pixels) +
                                             static_cast<std::ptrdiff_t>(row - y) * source.pitch) +
                                         (x0 - x);
    for (int i = 0; i < x1 - x0; ++i) {
      const std::uint32_t s = in[i];
      const std::uint32_t a = Scale(s >> 24, alpha);
      const std::uint32_t d = out[i];
      // Red and blue, then green, two channels to a multiplication: d + (s - d) * a / 256, as
      // SDL's own blend copy reckons it.
      std::uint32_t rb = d & 0xFF00FF;
      rb = (rb + ((((s & 0xFF00FF) - rb) * a) >> 8)) & 0xFF00FF;
      std::uint32_t g = d & 0xFF00;
      g = (g + ((((s & 0xFF00) - g) * a) >> 8)) & 0xFF00;
      const std::uint32_t da = d >> 24;
      out[i] = (a + da - Scale(da, a)) << 24 | rb | g;
    }
  }
}

}  // namespace quindle
