/*
 * Supplies ValueDial with what it needs for a dial of scales: where the fields are and how one
 * value is applied to the target.
 */
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "puzzles/ValueDial.h"

namespace quindle {

// A dial whose values are scales of a node.
class ScaleLogicButton : public ValueDial<ScaleLogicButton> {
 public:
  Ref<Transform> targetTransform;
  std::vector<Vec3> scales;

  // The quoted names are the keys scenes use, so renaming a member must leave them unchanged.
  static constexpr DialFields<ScaleLogicButton, Transform, Vec3> kFields{
      "targetTransform", &ScaleLogicButton::targetTransform, "scales", &ScaleLogicButton::scales};
  static void ShowOn(Transform& target, const Vec3& value) { target.SetLocalScale(value); }
};

}  // namespace quindle
