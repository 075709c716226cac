#include "puzzles/MoveLogicButton.h"

namespace quindle {

int MoveLogicButton::GetMaxIndex() {
  return CountOf(movePositions);
}

void MoveLogicButton::Show() {
  targetTransform->SetLocalPosition(CurrentValue(movePositions));
}

}  // namespace quindle
