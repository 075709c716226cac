#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

// A dial whose values are positions of a node, relative to its parent.
class MoveLogicButton : public LogicBaseButton {
 public:
  Ref<Transform> targetTransform;
  std::vector<Vec3> movePositions;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
