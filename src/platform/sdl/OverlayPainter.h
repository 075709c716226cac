#pragma once

#include <string_view>

#include "platform/Color.h"
#include "platform/TextLabel.h"

namespace quindle {

class SceneRenderer;

// A rectangle on the canvas in screen terms: its top-left corner and size in canvas units, with
// (0, 0) at the canvas's top-left corner and (720, 1280) at its bottom-right.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Draws extra layers over the scene (the sample ads), inside RenderSettings::overlay. Colours
// blend by their alpha.
class OverlayPainter {
 public:
  void FillRect(const ScreenRect& rect, const Color& color);
  // Text inside the rectangle, wrapped at its width, aligned across it, centred down it.
  void DrawText(const ScreenRect& rect, std::string_view text, float fontSize, const Color& color,
                TextAlignment alignment = TextAlignment::Center);

 private:
  friend class SceneRenderer;
  explicit OverlayPainter(SceneRenderer& renderer) : renderer_(renderer) {}

  SceneRenderer& renderer_;
};

}  // namespace quindle
