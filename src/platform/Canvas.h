#pragma once

#include "platform/Math.h"

namespace quindle {

// The portrait canvas every scene is laid out on. Node positions are relative to the parent's
// centre, so the world's origin is the canvas centre; screen coordinates (screenshots, the
// driver's `tapxy`) start at the top-left corner instead.
struct Canvas {
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 1280;
  // The bottom strip kept free for the banner advertisement.
  static constexpr float kBannerHeight = 100;

  static Vec2 FromScreen(const Vec2& p) { return {p.x - kWidth / 2, p.y - kHeight / 2}; }
  static Vec2 ToScreen(const Vec2& p) { return {p.x + kWidth / 2, p.y + kHeight / 2}; }
};

}  // namespace quindle
