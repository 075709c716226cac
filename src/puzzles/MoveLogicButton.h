#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

template <class T>
class SceneType;

// A dial whose values are positions of a node, relative to its parent.
class MoveLogicButton : public LogicBaseButton {
 public:
  static void Reflect(SceneType<MoveLogicButton>& t);

  Ref<Transform> targetTransform;
  std::vector<Vec3> movePositions;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
