#pragma once

#include <cstdint>
#include <vector>

namespace quindle {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Pixels read back from a drawing, row by row from the top-left corner.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  const Rgba& At(int x, int y) const {
    return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x));
  }
};

}  // namespace quindle
