#pragma once

#include <cstdint>

#include "platform/sdl/PixelImage.h"

namespace quindle {

// Rows of ARGB8888 pixels (colour not premultiplied) blended in place, four pixels at a time
// where the processor has SSE2 (every x86-64) and one at a time elsewhere, with the same
// result either way.

// `count` pixels of `in` with their alpha multiplied by `alpha`, over `out`. Where that leaves
// a pixel clear, it is skipped; where opaque, copied; the rest takes the alpha of the one over
// the other, and a colour reckoned from the source's channel s, the canvas's d and the
// coverage a (the pixel's alpha, faded) as SDL's software renderer blended before: unfaded, as
// its blend copy does on x86, s * a / 256 + d * (255 - a) / 256, each part rounded down;
// faded, as its portable blend copy does, d + (s - d) * a / 256 rounded down. So what is drawn
// here is, pixel for pixel, what was drawn through SDL.
void BlendRow(std::uint32_t* out, const std::uint32_t* in, int count, std::uint8_t alpha);

// A translucent colour over `count` pixels: each channel, alpha included, the colour's times
// its alpha plus the pixel's times the rest, rounded.
void FillRow(std::uint32_t* row, int count, Rgba colour);

}  // namespace quindle
