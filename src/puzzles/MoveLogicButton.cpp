/*
 * Steps a node through a list of local positions: GetMaxIndex gives the base dial the number of
 * stops, and Show places the node at the current one.
 */
#include "puzzles/MoveLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

int MoveLogicButton::GetMaxIndex() {
  return CountOf(movePositions);
}

void MoveLogicButton::Show() {
  targetTransform->SetLocalPosition(CurrentValue(movePositions));
}

void MoveLogicButton::Reflect(SceneType<MoveLogicButton>& t) {
  t.Field("targetTransform", &MoveLogicButton::targetTransform);
  t.Field("movePositions", &MoveLogicButton::movePositions);
}

QUINDLE_SCRIPT(MoveLogicButton, LogicBaseButton);

}  // namespace quindle
