#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace quindle {

// Every node's placement: position of its centre relative to the parent's centre, rotation,
// scale and size, in canvas units (x to the right, y down).
class Transform final : public Component {
 public:
  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) { Assign(localPosition_, p); }

  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { Assign(localRotation_, q); }
  Quaternion Rotation() const;  // in world space
  void SetRotation(const Quaternion& world);
  void SetRotationEuler(const Vec3& degrees) { SetRotation(Quaternion::FromEulerDegrees(degrees)); }

  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { Assign(localScale_, s); }

  const Vec2& Size() const { return size_; }
  void SetSize(const Vec2& s) { Assign(size_, s); }

  // Maps this node's local coordinates (origin at its centre) to canvas coordinates (origin at
  // the canvas centre).
  Affine2 LocalToCanvas() const;
  // The canvas position of this node's centre.
  Vec2 CanvasCentre() const { return LocalToCanvas().Apply({0, 0}); }
  // Whether a canvas point lies inside this node's rectangle.
  bool Contains(const Vec2& canvasPoint) const;

 private:
  Affine2 LocalMatrix() const;

  Vec3 localPosition_;
  Quaternion localRotation_;
  Vec3 localScale_{1, 1, 1};
  Vec2 size_{100, 100};
};

}  // namespace quindle
