/*
 * Blends one colour over the clipped rectangle with integer arithmetic, pixel by pixel. The
 * colour's share is the same everywhere, so it is worked out once before the loops.
 */
#include "platform/sdl/SurfaceBlendFill.h"

#include <algorithm>
#include <cstdint>

namespace quindle {

namespace {
// x * a / 255, rounded, for bytes.
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t a) {
  // Divides by 255 with shifts alone: 200 * 128 + 128 = 25728, plus its own high part 100 is
  // 25828, and shifted by 8 gives 100.
  std::uint32_t t = x * a + 128;
  return (t + (t >> 8)) >> 8;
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
  const std::uint32_t keep = 255 - a;
  const std::uint32_t r = Scale(colour.r, a);
  const std::uint32_t g = Scale(colour.g, a);
  const std::uint32_t b = Scale(colour.b, a);
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t pa = p >> 24;
      const std::uint32_t pr = (p >> 16) & 0xFF;
      const std::uint32_t pg = (p >> 8) & 0xFF;
      const std::uint32_t pb = p & 0xFF;
      // No sum can carry into the next channel: the first term is at most a and the second at most
      // 255 - a. White with a = 128 over opaque black gives 128 per colour and alpha 128 + 127 =
      // 255.
      row[x] = (a + Scale(pa, keep)) << 24 | (r + Scale(pr, keep)) << 16 |
               (g + Scale(pg, keep)) << 8 | (b + Scale(pb, keep));
    }
  }
}

}  // namespace quindle
