#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/TextLabel.h"
#include "platform/sdl/RasterCache.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/TtfLibrary.h"

namespace quindle {

// Text set in one font for one renderer. Each text is rendered once per pixel size, wrap width
// and alignment, in white (callers tint it), and kept while it is drawn.
class TextCache {
 public:
  // Throws SdlError when the font cannot be opened.
  TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile);

  // The text in lines no wider than `wrapWidth` pixels (breaking only at line breaks when it is
  // 0); an empty raster when there is nothing to draw.
  Raster Get(std::string_view text, int pixelSize, int wrapWidth, TextAlignment alignment);

  // Ends a frame: text not drawn for some frames is freed.
  void EndFrame();

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  OwnedRaster Render(const Key& key);

  TtfLibrary ttf_;
  SDL_Renderer* renderer_;
  FontPtr font_;
  std::uint64_t frame_ = 1;
  RasterCache<Key, KeyHash> rasters_;
};

}  // namespace quindle
