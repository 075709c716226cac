#pragma once

#include <filesystem>
#include <functional>

namespace quindle {

class OverlayPainter;

// The font every text is set in: a proportional face with Japanese and Latin glyphs.
inline constexpr const char* kDefaultFontFile =
    "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";

// What the window and the off-screen renderer draw with.
struct RenderSettings {
  // The content folder; pictures are looked up in its `pictures` folder by name.
  std::filesystem::path contentDir;
  std::filesystem::path fontFile = kDefaultFontFile;
  // Extra layers drawn over the scene in every frame and screenshot; may be empty.
  std::function<void(OverlayPainter&)> overlay;
};

}  // namespace quindle
