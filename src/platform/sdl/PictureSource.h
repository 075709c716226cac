#pragma once

#include <filesystem>
#include <string>

#include "platform/Math.h"
#include "platform/sdl/SdlPointers.h"

namespace quindle {

// A picture file read into memory once: an SVG, rasterised at whatever size it is drawn, or a
// bitmap (PNG and the other formats SDL2_image reads), decoded at its own size.
class PictureSource {
 public:
  // Reads `file`, which must be a regular file of at most kMaxPictureFileBytes inside `folder`
  // once links are resolved. Throws std::runtime_error when the file may not or cannot be read
  // or is no picture SDL2_image knows.
  static PictureSource Read(const std::filesystem::path& file, const std::filesystem::path& folder);

  bool IsVector() const { return isVector_; }

  // The picture's pixels: for an SVG, a raster at least `width` x `height` with the picture's
  // own shape (so stretching it to that size never enlarges it), for a bitmap the bitmap.
  // Throws std::runtime_error when decoding fails.
  SurfacePtr Decode(int width, int height) const;

 private:
  PictureSource(std::string bytes, bool isVector, Vec2 shape)
      : bytes_(std::move(bytes)), isVector_(isVector), shape_(shape) {}

  RwPtr Open() const;

  std::string bytes_;
  bool isVector_ = false;
  Vec2 shape_;  // an SVG's proportions, from a small trial raster
};

}  // namespace quindle
