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

// Text set in one font for one renderer, broken into lines by the rules of its language (see
// WrapText). Each text is rendered once per pixel size, wrap width, alignment and count of
// visible characters, in white (callers tint it), and kept while it is drawn.
class TextCache {
 public:
  // Text not drawn for `idleFrames` frames is let go. Throws SdlError when the font cannot be
  // opened.
  TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile,
            std::uint64_t idleFrames);

  // The text in lines no wider than `wrapWidth` pixels (breaking only at line breaks when it is
  // 0); an empty raster when there is nothing to draw. Only the first `visibleCharacters` code
  // points are drawn (all when negative), each where it stands in the whole text, so that a
  // text being revealed never moves.
  Raster Get(std::string_view text, int pixelSize, int wrapWidth, TextAlignment alignment,
             int visibleCharacters = -1);

  // Ends a frame: text not drawn for some frames is freed.
  void EndFrame();

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    int visibleCharacters = -1;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  OwnedRaster Render(const Key& key);

  TtfLibrary ttf_;
  SDL_Renderer* renderer_;
  FontPtr font_;
  std::uint64_t idleFrames_;
  std::uint64_t frame_ = 1;
  RasterCache<Key, KeyHash> rasters_;
};

}  // namespace quindle
