#include "platform/sdl/Placement.h"

#include <cmath>

#include "platform/Canvas.h"

namespace quindle {

namespace {
// Angles closer to zero than this are drawn upright: rotations that add up to a whole turn
// leave a rounding error behind.
constexpr double kUprightDegrees = 0.01;
}  // namespace

Placement Placement::Of(const Affine2& m, const LocalRect& rect) {
  Vec2 centre = Canvas::ToScreen(m.Apply(rect.centre));
  float w = rect.size.x * std::hypot(m.a, m.b);
  float h = rect.size.y * std::hypot(m.c, m.d);
  Placement p;
  p.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
  p.angleDegrees = std::atan2(m.b, m.a) / kDegreesToRadians;
  // A mirrored map turns the local y axis the other way round from x; flipping the texture
  // vertically before the rotation gives the same picture.
  p.flip = m.a * m.d - m.b * m.c < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  return p;
}

bool Placement::MeetsCanvas() const {
  // The circle around the rectangle is a cheap bound for every angle.
  float radius = std::hypot(dst.w, dst.h) / 2;
  float cx = dst.x + dst.w / 2;
  float cy = dst.y + dst.h / 2;
  return cx + radius >= 0 && cx - radius <= Canvas::kWidth && cy + radius >= 0 &&
         cy - radius <= Canvas::kHeight;
}

bool Placement::Upright() const {
  return flip == SDL_FLIP_NONE && std::fabs(angleDegrees) < kUprightDegrees;
}

SDL_FRect Placement::SnappedTo(int width, int height, Vec2 pixelScale) const {
  auto snapSide = [](float side, int pixels, float scale) {
    return std::fabs(side * scale - static_cast<float>(pixels)) <= 1.5f
               ? static_cast<float>(pixels) / scale
               : side;
  };
  SDL_FRect snapped = dst;
  snapped.w = snapSide(dst.w, width, pixelScale.x);
  snapped.h = snapSide(dst.h, height, pixelScale.y);
  float cx = dst.x + dst.w / 2;
  float cy = dst.y + dst.h / 2;
  snapped.x = std::round((cx - snapped.w / 2) * pixelScale.x) / pixelScale.x;
  snapped.y = std::round((cy - snapped.h / 2) * pixelScale.y) / pixelScale.y;
  return snapped;
}

float UnitScale(const Affine2& m) {
  return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

}  // namespace quindle
