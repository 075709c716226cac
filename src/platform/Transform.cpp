/*
 * Combines each node's local placement with its ancestors' by recursing up the parent chain on
 * every call; nothing is cached here, so a moved ancestor counts at once.
 */
#include "platform/Transform.h"

#include <cmath>

#include "platform/Node.h"

namespace quindle {

namespace {
const Transform* ParentTransform(const Transform& t) {
  Node* parent = t.GetNode().Parent();
  return parent == nullptr ? nullptr : &parent->GetTransform();
}
}  // namespace

Quaternion Transform::Rotation() const {
  const Transform* parent = ParentTransform(*this);
  return parent == nullptr ? localRotation_ : parent->Rotation() * localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* parent = ParentTransform(*this);
  // World is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent == nullptr ? world : parent->Rotation().Inverse() * world);
}

Affine2 Transform::LocalMatrix() const {
  // The rotation's effect on the drawing plane: where the x and y axes end up.
  Vec3 ax = localRotation_.Rotate({localScale_.x, 0, 0});
  Vec3 ay = localRotation_.Rotate({0, localScale_.y, 0});
  // Depth is dropped: a half turn about y gives ax.x = -localScale_.x, which mirrors the node.
  return {ax.x, ax.y, ay.x, ay.y, localPosition_.x, localPosition_.y};
}

Affine2 Transform::LocalToCanvas() const {
  const Transform* parent = ParentTransform(*this);
  return parent == nullptr ? LocalMatrix() : parent->LocalToCanvas() * LocalMatrix();
}

bool Transform::Contains(const Vec2& canvasPoint) const {
  Affine2 inverse;
  // A zero scale leaves no inverse, so such a node contains no point.
  if (!LocalToCanvas().Invert(inverse)) {
    return false;
  }
  Vec2 local = inverse.Apply(canvasPoint);
  // Local origin is the centre: size 100 spans -50 to 50, edges included.
  return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

}  // namespace quindle
