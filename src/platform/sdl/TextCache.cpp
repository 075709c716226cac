#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/TextWrap.h"
#include "platform/sdl/HashCombine.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/Utf8Prefix.h"

namespace quindle {

namespace {

constexpr int kOpeningSize = 32;
constexpr int kMaxPixelSize = 1024;

// Where a line `lineWidth` wide starts across a block `blockWidth` wide.
int LineX(TextAlignment alignment, int blockWidth, int lineWidth) {
  switch (alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Center:
      return (blockWidth - lineWidth) / 2;
    case TextAlignment::Right:
      return blockWidth - lineWidth;
  }
  return 0;
}

// The size the text takes when rendered on its own: its width, and a height that holds every
// glyph of it.
SDL_Point SizeOf(TTF_Font* font, std::string_view text) {
  SDL_Point size{0, 0};
  return TTF_SizeUTF8(font, std::string(text).c_str(), &size.x, &size.y) == 0 ? size
                                                                              : SDL_Point{0, 0};
}

// The lines drawn one under the other, each placed across the block by its whole width; only
// the part of each before `visibleEnd` (a place in the text the lines are views into) is drawn.
SurfacePtr SetLines(TTF_Font* font, const std::vector<std::string_view>& lines,
                    const char* visibleEnd, TextAlignment alignment) {
  const int lineSkip = TTF_FontLineSkip(font);
  std::vector<SDL_Point> sizes;
  int blockWidth = 0;
  int height = TTF_FontHeight(font) + lineSkip * static_cast<int>(lines.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    sizes.push_back(SizeOf(font, lines[i]));
    blockWidth = std::max(blockWidth, sizes.back().x);
    height = std::max(height, lineSkip * static_cast<int>(i) + sizes.back().y);
  }
  if (blockWidth <= 0 || height <= 0) {
    return nullptr;
  }
  SurfacePtr block(
      SDL_CreateRGBSurfaceWithFormat(0, blockWidth, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) {
    ThrowSdlError("cannot make a surface");
  }
  // Transparent white, so that the edges of the glyphs blended onto it stay white.
  SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const auto shown = std::clamp<std::ptrdiff_t>(visibleEnd - line.data(), 0,
                                                  static_cast<std::ptrdiff_t>(line.size()));
    if (shown == 0) {
      continue;
    }
    SurfacePtr glyphs(
        TTF_RenderUTF8_Blended(font, std::string(line.substr(0, shown)).c_str(), white));
    if (!glyphs) {
      continue;  // nothing that draws, such as spaces alone
    }
    SDL_Rect at{LineX(alignment, blockWidth, sizes[i].x), lineSkip * static_cast<int>(i), glyphs->w,
                glyphs->h};
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(glyphs.get(), nullptr, block.get(), &at);
  }
  return block;
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>()(k.text);
  HashCombine(h, k.pixelSize);
  HashCombine(h, k.wrapWidth);
  HashCombine(h, static_cast<int>(k.alignment));
  HashCombine(h, k.visibleCharacters);
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile,
                     std::uint64_t idleFrames)
    : renderer_(renderer),
      font_(TTF_OpenFont(fontFile.c_str(), kOpeningSize)),
      idleFrames_(idleFrames) {
  if (!font_) {
    ThrowSdlError("cannot open the font " + fontFile.string());
  }
}

Raster TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, TextAlignment alignment,
                      int visibleCharacters) {
  if (Utf8Prefix(text, visibleCharacters).empty() || pixelSize < 1 || pixelSize > kMaxPixelSize) {
    return {};
  }
  Key key{std::string(text), pixelSize, wrapWidth < 0 ? 0 : wrapWidth, alignment,
          visibleCharacters < 0 ? -1 : visibleCharacters};
  if (Raster raster = rasters_.Find(key, frame_); raster.texture != nullptr) {
    return raster;
  }
  OwnedRaster raster = Render(key);
  return raster.texture ? rasters_.Insert(key, std::move(raster), frame_) : Raster{};
}

OwnedRaster TextCache::Render(const Key& key) {
  TTF_Font* font = font_.get();
  TTF_SetFontSize(font, key.pixelSize);
  const std::string_view text = key.text;
  const std::vector<std::string_view> lines = WrapText(
      text, static_cast<float>(key.wrapWidth),
      [font](std::string_view piece) { return static_cast<float>(SizeOf(font, piece).x); },
      WritingLanguage(text));
  const std::string_view visible = Utf8Prefix(text, key.visibleCharacters);
  SurfacePtr surface = SetLines(font, lines, visible.data() + visible.size(), key.alignment);
  // Text made only of line breaks and spaces has nothing to draw.
  return surface ? RasterFromSurface(renderer_, std::move(surface)) : OwnedRaster{};
}

void TextCache::EndFrame() {
  rasters_.EraseIf(
      [this](const Key&, std::uint64_t lastDrawn) { return frame_ - lastDrawn >= idleFrames_; });
  ++frame_;
}

}  // namespace quindle
