#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

template <class T>
class SceneType;

// A dial whose values are scales of a node.
class ScaleLogicButton : public LogicBaseButton {
 public:
  // The authored fields scenes may name.
  static void Reflect(SceneType<ScaleLogicButton>& t);

  Ref<Transform> targetTransform;
  std::vector<Vec3> scales;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
