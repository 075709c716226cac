#pragma once

#include <cmath>

namespace quindle {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// A rotation in three dimensions. The engine draws in 2D, so only its effect on the x/y plane
// is visible; keeping the full rotation lets scripts set rotations from Euler angles as authored.
struct Quaternion {
  float w = 1;
  float x = 0;
  float y = 0;
  float z = 0;

  // Euler angles in degrees, applied about z, then x, then y.
  static Quaternion FromEulerDegrees(const Vec3& degrees);
  Quaternion operator*(const Quaternion& o) const;
  Quaternion Inverse() const { return {w, -x, -y, -z}; }
  Vec3 Rotate(const Vec3& v) const;
  // The rotation's angle about z in degrees, as drawn (clockwise on screen, y pointing down).
  float ZDegrees() const;

  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// A 2D affine map: canvas = [a c; b d] * local + (tx, ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Affine2 operator*(const Affine2& o) const;
  Vec2 Apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The inverse map; a degenerate map (zero scale) has none and answers false.
  bool Invert(Affine2& out) const;
};

inline constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace quindle
