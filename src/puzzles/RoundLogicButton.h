#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "puzzles/ValueDial.h"

namespace quindle {

// A dial whose values are rotations of a node in world space, as Euler angles in degrees.
class RoundLogicButton : public ValueDial<RoundLogicButton> {
 public:
  Ref<Transform> targetTransform;
  std::vector<Vec3> degrees;

  static constexpr DialFields<RoundLogicButton, Transform, Vec3> kFields{
      "targetTransform", &RoundLogicButton::targetTransform, "degrees", &RoundLogicButton::degrees};
  static void ShowOn(Transform& target, const Vec3& value) { target.SetRotationEuler(value); }
};

}  // namespace quindle
