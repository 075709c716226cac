/*
 * Builds and applies rotations as quaternions, and combines and inverts 2D affine maps; in both
 * products the right-hand factor acts first.
 */
#include "platform/Math.h"

namespace quindle {

namespace {
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
  // Half the angle, because Rotate multiplies by the quaternion on both sides.
  float half = degrees * kDegreesToRadians * 0.5f;
  float s = std::sin(half);
  return {std::cos(half), ax * s, ay * s, az * s};
}
}  // namespace

Quaternion Quaternion::FromEulerDegrees(const Vec3& degrees) {
  return AxisAngle(0, 1, 0, degrees.y) * AxisAngle(1, 0, 0, degrees.x) *
         AxisAngle(0, 0, 1, degrees.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quaternion::Rotate(const Vec3& v) const {
  Quaternion p{0, v.x, v.y, v.z};
  // Inverse only negates x, y and z, which undoes the rotation only for a quaternion of unit
  // length.
  Quaternion r = *this * p * Inverse();
  return {r.x, r.y, r.z};
}

float Quaternion::ZDegrees() const {
  // Measuring the turned x axis gives an angle between -180 and 180, so 270 degrees reads as about
  // -90.
  Vec3 axis = Rotate({1, 0, 0});
  return std::atan2(axis.y, axis.x) / kDegreesToRadians;
}

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine2::Invert(Affine2& out) const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) {
    return false;
  }
  float inv = 1.0f / det;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  // The inverse must send (tx, ty) back to the origin: a scale of 2 with tx 10 gives a scale of
  // 0.5 and tx -5.
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

}  // namespace quindle
