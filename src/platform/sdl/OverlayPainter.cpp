#include "platform/sdl/OverlayPainter.h"

#include "platform/Canvas.h"
#include "platform/sdl/SceneRenderer.h"

namespace quindle {

namespace {
// The map from a rectangle's own units (origin at its centre) to the canvas.
Affine2 Centred(const ScreenRect& rect) {
  Vec2 centre = Canvas::FromScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
  return {1, 0, 0, 1, centre.x, centre.y};
}
}  // namespace

void OverlayPainter::FillRect(const ScreenRect& rect, const Color& color) {
  renderer_.FillRect(Centred(rect), {rect.width, rect.height}, color);
}

void OverlayPainter::DrawText(const ScreenRect& rect, std::string_view text, float fontSize,
                              const Color& color, TextAlignment alignment) {
  renderer_.DrawText(Centred(rect), {rect.width, rect.height}, text, {fontSize, color, alignment},
                     1);
}

}  // namespace quindle
