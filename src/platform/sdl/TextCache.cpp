#include "platform/sdl/TextCache.h"

#include <functional>

#include "platform/sdl/HashCombine.h"
#include "platform/sdl/SdlError.h"

namespace quindle {

namespace {

constexpr std::uint64_t kIdleFrames = 120;
constexpr int kOpeningSize = 32;
constexpr int kMaxPixelSize = 1024;

int WrappedAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>()(k.text);
  HashCombine(h, k.pixelSize);
  HashCombine(h, k.wrapWidth);
  HashCombine(h, static_cast<int>(k.alignment));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile)
    : renderer_(renderer), font_(TTF_OpenFont(fontFile.c_str(), kOpeningSize)) {
  if (!font_) {
    ThrowSdlError("cannot open the font " + fontFile.string());
  }
}

Raster TextCache::Get(std::string_view text, int pixelSize, int wrapWidth,
                      TextAlignment alignment) {
  if (text.empty() || pixelSize < 1 || pixelSize > kMaxPixelSize) {
    return {};
  }
  Key key{std::string(text), pixelSize, wrapWidth < 0 ? 0 : wrapWidth, alignment};
  if (Raster raster = rasters_.Find(key, frame_); raster.texture != nullptr) {
    return raster;
  }
  OwnedRaster raster = Render(key);
  return raster.texture ? rasters_.Insert(key, std::move(raster), frame_) : Raster{};
}

OwnedRaster TextCache::Render(const Key& key) {
  TTF_SetFontSize(font_.get(), key.pixelSize);
  TTF_SetFontWrappedAlign(font_.get(), WrappedAlign(key.alignment));
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font_.get(), key.text.c_str(), white,
                                                    static_cast<Uint32>(key.wrapWidth)));
  // Text made only of line breaks has nothing to draw.
  return surface ? RasterFromSurface(renderer_, surface.get()) : OwnedRaster{};
}

void TextCache::EndFrame() {
  rasters_.EraseIf(
      [this](const Key&, std::uint64_t lastDrawn) { return frame_ - lastDrawn >= kIdleFrames; });
  ++frame_;
}

}  // namespace quindle
