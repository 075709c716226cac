#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

template <class T>
class SceneType;

// A dial whose values are rotations of a node in world space, as Euler angles in degrees.
class RoundLogicButton : public LogicBaseButton {
 public:
  // The authored fields scenes may name.
  static void Reflect(SceneType<RoundLogicButton>& t);

  Ref<Transform> targetTransform;
  std::vector<Vec3> degrees;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
