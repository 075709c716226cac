#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/PixelRows.h"

namespace quindle {
namespace {

// Scrambled colours, so that neighbouring pixels differ in every channel.
std::uint32_t Colour(std::uint32_t i) {
  return (i * 2654435761u) & 0xFFFFFF;
}

// Source pixels that meet every case of the blend: runs of opaque and of clear pixels, every
// alpha in a scrambled order, and a length that is not a multiple of four.
std::vector<std::uint32_t> SourceRow() {
  std::vector<std::uint32_t> row;
  for (std::uint32_t i = 0; i < 9; ++i) {
    row.push_back(0xFF000000 | Colour(i));
  }
  for (std::uint32_t i = 0; i < 7; ++i) {
    row.push_back(Colour(i + 100));
  }
  for (std::uint32_t i = 0; i < 256; ++i) {
    row.push_back(((i * 97) % 256) << 24 | Colour(i + 200));
  }
  for (std::uint32_t i : {0x80FFFFFFu, 0x01000000u, 0xFF123456u}) {
    row.push_back(i);
  }
  return row;
}

// Canvas pixels of mixed colours, most opaque, some not.
std::vector<std::uint32_t> CanvasRow(std::size_t width) {
  std::vector<std::uint32_t> row;
  for (std::uint32_t x = 0; x < width; ++x) {
    row.push_back((x % 5 == 0 ? (x * 37) % 256 : 255u) << 24 | Colour(x + 7));
  }
  return row;
}

// A row is blended several pixels at a time where the processor allows; each pixel must come
// out as it does blended on its own.
TEST(PixelRowsTest, ARowBlendsAsItsPixelsDoOneByOne) {
  const std::vector<std::uint32_t> source = SourceRow();
  const int width = static_cast<int>(source.size());
  for (std::uint8_t alpha : {255, 254, 128, 1}) {
    std::vector<std::uint32_t> row = CanvasRow(source.size());
    BlendRow(row.data(), source.data(), width, alpha);
    std::vector<std::uint32_t> single = CanvasRow(source.size());
    for (std::size_t x = 0; x < source.size(); ++x) {
      BlendRow(&single[x], &source[x], 1, alpha);
    }
    for (std::size_t x = 0; x < source.size(); ++x) {
      ASSERT_EQ(row[x], single[x]) << "pixel " << x << " of source " << std::hex << source[x]
                                   << " at alpha " << std::dec << +alpha;
    }
  }
}

TEST(PixelRowsTest, AFilledRowIsFilledAsItsPixelsAreOneByOne) {
  for (Rgba colour : {Rgba{0, 0, 0, 128}, Rgba{255, 255, 255, 1}, Rgba{12, 200, 99, 254}}) {
    std::vector<std::uint32_t> row = CanvasRow(259);
    FillRow(row.data(), static_cast<int>(row.size()), colour);
    std::vector<std::uint32_t> single = CanvasRow(259);
    for (std::uint32_t& pixel : single) {
      FillRow(&pixel, 1, colour);
    }
    EXPECT_EQ(row, single) << "alpha " << +colour.a;
  }
}

}  // namespace
}  // namespace quindle
