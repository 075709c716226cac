#include "platform/sdl/PictureSource.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/ContentFile.h"

namespace quindle {

namespace {

// Rasters larger than this on a side are not made; a picture blown up further is stretched.
constexpr float kMaxRasterSide = 4096;
// The side of the trial raster that tells an SVG's proportions.
constexpr int kShapeProbeSide = 256;

RwPtr OpenBytes(const std::string& bytes) {
  RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!rw) {
    throw std::runtime_error(SDL_GetError());
  }
  return rw;
}

SurfacePtr Checked(SDL_Surface* surface) {
  if (surface == nullptr) {
    throw std::runtime_error(IMG_GetError());
  }
  return SurfacePtr(surface);
}

}  // namespace

PictureSource PictureSource::Read(const std::filesystem::path& file,
                                  const std::filesystem::path& folder) {
  std::string bytes;
  try {
    bytes = ReadContentFile(file, {folder, kMaxPictureFileBytes, "picture"});
  } catch (const ContentFileError& e) {
    throw std::runtime_error("cannot open " + file.string() + ": " + e.what());
  }
  RwPtr rw = OpenBytes(bytes);
  if (IMG_isSVG(rw.get()) == 0) {
    // Decoding a bitmap once up front tells a broken file from a good one.
    Checked(IMG_Load_RW(rw.get(), 0));
    return PictureSource(std::move(bytes), false, {});
  }
  SurfacePtr probe = Checked(IMG_LoadSizedSVG_RW(rw.get(), kShapeProbeSide, kShapeProbeSide));
  Vec2 shape{static_cast<float>(probe->w), static_cast<float>(probe->h)};
  return PictureSource(std::move(bytes), true, shape);
}

RwPtr PictureSource::Open() const {
  return OpenBytes(bytes_);
}

SurfacePtr PictureSource::Decode(int width, int height) const {
  RwPtr rw = Open();
  if (!isVector_) {
    return Checked(IMG_Load_RW(rw.get(), 0));
  }
  // The smallest raster of the picture's shape that covers the size asked for.
  float scale =
      std::max(static_cast<float>(width) / shape_.x, static_cast<float>(height) / shape_.y);
  scale = std::min(scale, kMaxRasterSide / std::max(shape_.x, shape_.y));
  int w = std::max(1, static_cast<int>(std::ceil(shape_.x * scale)));
  int h = std::max(1, static_cast<int>(std::ceil(shape_.y * scale)));
  return Checked(IMG_LoadSizedSVG_RW(rw.get(), w, h));
}

}  // namespace quindle
